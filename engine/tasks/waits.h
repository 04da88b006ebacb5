// What a task can `co_await` besides another task. All but WaitUntil give up at least the current frame.
#pragma once

#include <coroutine>
#include <functional>

#include "engine/runtime/time.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace brightmere {

/// The two moments of a frame at which tasks are resumed.
enum class FramePhase { Update, EndOfFrame };

/// Asked once a frame whether it is over.
class [[nodiscard]] Wait {
public:
    Wait(FramePhase phase, int firstFrame, std::function<bool()> isOver, CancellationToken token)
        : phase_(phase), firstFrame_(firstFrame), isOver_(std::move(isOver)), token_(std::move(token)) {}

    bool await_ready() const { return token_.stop_requested(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const { ThrowIfCancelled(token_); }

    bool EndsIn(FramePhase phase) const;

private:
    FramePhase phase_;
    int firstFrame_;
    std::function<bool()> isOver_;
    CancellationToken token_;
};

Wait NextFrame(CancellationToken token = {});
/// Until the late hooks of this frame have run.
Wait EndOfFrame();
Wait WaitSeconds(float seconds, Clock clock = Clock::Scaled, CancellationToken token = {});
/// Also counts the time that the application spends paused.
Wait WaitRealSeconds(float seconds, CancellationToken token = {});
/// Does not wait at all when `condition` holds already.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace brightmere
