/*
 * Holds timers in a map keyed by callback and advances them by the time passed to Update. A
 * callback may add or remove timers while Update walks that map, so neither call changes its
 * entries' places: Add writes to a pending map that is merged at the next update, and Remove only
 * flags a running timer. Finished entries leave after the walk, and their nodes wait in a pool for
 * a later Add.
 */
#include "framework/time/timer_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/runtime/time.h"

namespace brightmere {

namespace {

constexpr float LongPauseSeconds = 60;
constexpr double SlowUpdateSeconds = 3;

std::shared_ptr<TimerManager> instance;

}  // namespace

bool TimerListener::Timer(float time) {
    if (isDelete || !onTime.IsLive()) return true;
    elapsed += time;
    if (elapsed < interval) return false;

    Update();
    // At interval 5, a timer with 12 seconds elapsed has fired once but uses up two repeats, and
    // keeps 2 seconds towards the next firing.
    const float passed = interval > 0 ? std::trunc(elapsed / interval) : 1;
    elapsed = interval > 0 ? elapsed - interval * passed : 0;
    if (repeat > 0) {
        // The minimum is taken in double before the cast, so a huge number of passed intervals
        // cannot overflow int.
        repeat -= static_cast<int>(std::min<double>(passed, repeat));
        if (repeat == 0) isDelete = true;
    }
    return isDelete;
}

void TimerListener::Update() {
    try {
        onTime();
    } catch (const std::exception& error) {
        Console::LogError(
            fmt::format("[TimerListener]Update: Will delete this listener, Exception: {}", error.what()));
        isDelete = true;
    }
}

TimerManager& TimerManager::Instance() {
    if (!instance) instance = std::make_shared<TimerManager>();
    return *instance;
}

void TimerManager::Clear() {
    if (!instance) return;
    // An update may be walking them, and keeps the instance until it has finished.
    for (auto& [callback, timer] : instance->times) timer.isDelete = true;
    instance.reset();
}

Delegate<> TimerManager::Add(float interval, int repeat, Delegate<> callback) {
    TimerListener& timer = GetTimerListener(callback);
    timer.onTime = callback;
    timer.interval = interval;
    timer.repeat = repeat;
    return callback;
}

TimerListener& TimerManager::GetTimerListener(const Delegate<>& callback) {
    if (!_timerListenerPool.empty()) {
        // If the callback is already pending, insert refuses the node, and the lookup below finds
        // the existing entry, which Clear resets.
        _timerListenerPool.front().key() = callback;
        _pendingDict.insert(std::move(_timerListenerPool.front()));
        _timerListenerPool.pop();
    }
    TimerListener& timer = _pendingDict[callback];
    timer.Clear();
    return timer;
}

void TimerManager::Remove(const Delegate<>& callback) {
    _pendingDict.erase(callback);
    if (const auto running = times.find(callback); running != times.end()) running->second.isDelete = true;
}

void TimerManager::StartPending() {
    if (_pendingDict.empty()) return;
    // merge skips keys that are already there, so the old timer of the same callback has to go
    // first.
    for (const auto& [callback, timer] : _pendingDict) times.erase(callback);
    times.merge(_pendingDict);
    if (times.size() > MAX_TIMERS_NUM) {
        Console::LogError(fmt::format(
            "[TimerManager]Update: Alert! Too much timers running! Current number = {}", times.size()));
    }
}

void TimerManager::Update(float unscaledDeltaTime) {
    // A callback may call Clear, which drops the static reference; this one keeps the maps until
    // the walk has ended.
    const std::shared_ptr<TimerManager> keepAlive = weak_from_this().lock();
    const double startedAt = Time::RealtimeSinceStartup();
    const bool afterLongPause = unscaledDeltaTime > LongPauseSeconds;
    if (afterLongPause) Console::Log("[TimerManager]Update: Start update timer after a long pause");

    StartPending();
    _removeList.clear();
    for (auto timer = times.begin(); timer != times.end(); ++timer) {
        if (timer->second.Timer(unscaledDeltaTime)) _removeList.push_back(timer);
    }
    for (const Timers::iterator& timer : _removeList) _timerListenerPool.push(times.extract(timer));

    const double took = Time::RealtimeSinceStartup() - startedAt;
    if (took > SlowUpdateSeconds)
        Console::LogWarning(fmt::format("[TimerManager]Update: Long Pause({} secs)!", took));
    if (afterLongPause) Console::Log("[TimerManager]Update: End update timer after a long pause");
}

}  // namespace brightmere
