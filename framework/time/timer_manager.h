// Callbacks that fire every so many seconds, a number of times or for ever.
#pragma once

#include <map>
#include <memory>
#include <queue>
#include <vector>

#include "framework/core/delegate.h"

namespace brightmere {

class TimerListener {
public:
    /// Fires at most once, though every interval that has passed uses up a repeat. True when it is over.
    bool Timer(float time);
    /// Runs the callback; one that throws is logged and ends the timer.
    void Update();
    void Clear() { *this = {}; }

    float elapsed = 0;
    Delegate<> onTime;
    /// With 0 or less it fires once an update.
    float interval = 0;
    /// Firings left; for ever when it starts at 0 or less.
    int repeat = 0;
    bool isDelete = false;
};

/// A callback is the key of its timer, and may itself add, remove and clear timers. The manager does not
/// tick by itself.
class TimerManager : public std::enable_shared_from_this<TimerManager> {
public:
    /// More running timers than this are reported as an error.
    static constexpr size_t MAX_TIMERS_NUM = 100;

    static TimerManager& Instance();
    /// Drops every timer, and the instance with them.
    static void Clear();

    /// Starts at the next update, in place of any timer of the same callback.
    Delegate<> Add(float interval, int repeat, Delegate<> callback);
    void Remove(const Delegate<>& callback);
    void Update(float unscaledDeltaTime);

private:
    using Timers = std::map<Delegate<>, TimerListener>;

    TimerListener& GetTimerListener(const Delegate<>& callback);
    void StartPending();

    Timers times;
    Timers _pendingDict;
    std::vector<Timers::iterator> _removeList;
    /// Finished timers, still in their map nodes.
    std::queue<Timers::node_type> _timerListenerPool;
};

}  // namespace brightmere
