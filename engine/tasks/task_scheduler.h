// Holds the started tasks and resumes each one when its wait is over, in the order they were started.
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/waits.h"

namespace brightmere {

class TaskScheduler {
public:
    /// A routine also ends when its owner is deactivated.
    enum class Kind { Any, Routine };

    TaskHandle Start(const Object* owner, Kind kind, Task<> task);
    void Resume(FramePhase phase);

    void StopOwnedBy(ObjectId owner, Kind kind);
    void StopAll();
    static void Stop(detail::RunningTask& task);

    /// The task that is running now waits for `wait`, in its innermost coroutine `waiter`.
    void Park(const Wait& wait, std::coroutine_handle<> waiter);

private:
    void Step(detail::RunningTask& task);

    std::vector<std::shared_ptr<detail::RunningTask>> tasks_;
    detail::RunningTask* current_ = nullptr;
};

}  // namespace brightmere
