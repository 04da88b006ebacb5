/*
 * Makes the waits and decides when each is over. The scheduler keeps a pointer to the parked Wait
 * and calls EndsIn in both phases of a frame.
 */
#include "engine/tasks/waits.h"

#include "engine/runtime/engine.h"
#include "engine/tasks/task_scheduler.h"

namespace brightmere {
namespace {

/// Frame times are floats: without it, ten frames could fall just short of ten sixtieths of a second.
constexpr double ToleranceSeconds = 1e-5;

Wait WaitOn(double (*clock)(), float seconds, CancellationToken token) {
    // Fixed when the wait is made, not when it is awaited: half a second from 2.0 ends at 2.49999.
    const double end = clock() + seconds - ToleranceSeconds;
    return {FramePhase::Update, Time::FrameCount() + 1, [=] { return clock() >= end; }, std::move(token)};
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Engine::Current().Tasks().Park(*this, waiter);
}

bool Wait::EndsIn(FramePhase phase) const {
    if (phase != phase_ || Time::FrameCount() < firstFrame_) return false;
    // A cancelled wait ends early so that await_resume can throw in the waiting coroutine. Without
    // a condition, the phase and frame alone decide.
    return token_.stop_requested() || !isOver_ || isOver_();
}

Wait NextFrame(CancellationToken token) {
    return {FramePhase::Update, Time::FrameCount() + 1, {}, std::move(token)};
}

Wait EndOfFrame() {
    // The current frame's number, not the next, lets it end in this same frame.
    return {FramePhase::EndOfFrame, Time::FrameCount(), {}, {}};
}

Wait WaitSeconds(float seconds, Clock clock, CancellationToken token) {
    return WaitOn(clock == Clock::Scaled ? &Time::GameTime : &Time::UnscaledTime, seconds, std::move(token));
}

Wait WaitRealSeconds(float seconds, CancellationToken token) {
    return WaitOn(&Time::RealtimeSinceStartup, seconds, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    ThrowIfCancelled(token);
    while (!condition()) co_await NextFrame(token);
}

}  // namespace brightmere
