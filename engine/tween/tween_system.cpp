/*
 * Steps the tweens and ends them. `playing_` holds them in step order, and `byTarget_` is a second
 * index for killing by target. Ending a tween marks it as killed and takes it out of the index at
 * once, but leaves it in `playing_` until the sweep at the end of a step, so its state stays alive
 * while callbacks run.
 */
#include "engine/tween/tween_system.h"

#include <utility>

#include "engine/runtime/engine.h"
#include "engine/tween/tween_state.h"

namespace brightmere {

TweenSystem& TweenSystem::Current() {
    return Engine::Current().Tweens();
}

std::shared_ptr<TweenState> TweenSystem::Add(const Object& target) {
    auto tween = std::make_shared<TweenState>();
    tween->lifetimes.fill(target.Id());
    playing_.push_back(tween);
    byTarget_[target.Id().Key()].push_back(tween);
    return tween;
}

void TweenSystem::Retarget(const std::shared_ptr<TweenState>& tween, ObjectId target) {
    // This must come first, because the old target is the key it looks under.
    Unindex(*tween);
    tween->Target() = target;
    if (!tween->nested) byTarget_[target.Key()].push_back(tween);
}

void TweenSystem::HandOver(TweenState& tween) {
    Unindex(tween);
    tween.nested = true;
}

void TweenSystem::Step(float scaledSeconds, float unscaledSeconds) {
    // What a callback starts waits for the next step.
    for (size_t i = 0, count = playing_.size(); i < count; ++i) {
        // A callback may grow `playing_` and move its pointers, so this refers to the state itself
        // and the loop goes by index.
        TweenState& tween = *playing_[i];
        if (tween.killed || tween.nested) continue;
        tween.elapsedSeconds += tween.clock == Clock::Scaled ? scaledSeconds : unscaledSeconds;
        if (tween.IsOrphaned()) {
            Retire(tween);
        } else if (tween.PlayTo(tween.elapsedSeconds, {tween})) {
            Complete(tween);
        }
    }
    std::erase_if(playing_, [](const auto& tween) { return tween->killed || tween->nested; });
}

void TweenSystem::Kill(TweenState& tween, Finish finish) {
    if (tween.killed || tween.nested) return;
    const bool canFinish = finish == Finish::Yes && !tween.completed && tween.loops != LoopForever;
    // Plays to the end with callbacks off. False means that something cut it short, and it then
    // ends without completing.
    if (canFinish && tween.PlayTo(tween.TotalSeconds(), {tween, false})) return Complete(tween);
    Retire(tween);
}

void TweenSystem::KillTarget(ObjectId target, Finish finish) {
    const auto found = byTarget_.find(target.Key());
    if (found == byTarget_.end()) return;
    // A copy, since each kill can remove entries from the list being walked.
    for (const auto& tween : std::vector(found->second)) Kill(*tween, finish);
}

void TweenSystem::DropAll() {
    byTarget_.clear();
    playing_.clear();
}

void TweenSystem::Complete(TweenState& tween) {
    // Set before the callback, so that killing the tween inside it cannot complete it a second
    // time.
    tween.completed = true;
    if (tween.onComplete) tween.onComplete();
    Retire(tween);
}

void TweenSystem::Retire(TweenState& tween) {
    if (std::exchange(tween.killed, true)) return;
    Unindex(tween);
    if (tween.onKill && !tween.IsOrphaned()) tween.onKill();
}

void TweenSystem::Unindex(TweenState& tween) {
    const auto found = byTarget_.find(tween.Target().Key());
    if (found == byTarget_.end()) return;
    std::erase_if(found->second, [&](const auto& each) { return each.get() == &tween; });
    if (found->second.empty()) byTarget_.erase(found);
}

}  // namespace brightmere
