/*
 * Carries each started task from one wait to the next. Step resumes the innermost coroutine; when
 * that reaches a wait, Park notes the wait and the coroutine on the task in current_, and Resume
 * asks that wait whether it is over. Stop marks a task and destroys its coroutines but leaves its
 * entry in tasks_, so the indices of running loops hold until Resume sweeps at its end.
 */
#include "engine/tasks/task_scheduler.h"

#include "engine/base/log.h"
#include "engine/runtime/engine.h"

namespace brightmere {

struct detail::RunningTask {
    /// Destroying the outermost coroutine destroys those that it awaits.
    std::optional<Task<>> outermost;
    std::coroutine_handle<> innermost;
    // Points into the suspended coroutine that awaits it, so it dangles once that coroutine goes
    // on or is destroyed.
    const Wait* wait = nullptr;
    std::optional<ObjectId> owner;
    TaskScheduler::Kind kind = TaskScheduler::Kind::Any;
    bool executing = false;
    bool stopped = false;
};

TaskHandle TaskScheduler::Start(const Object* owner, Kind kind, Task<> task) {
    const auto running = std::make_shared<detail::RunningTask>();
    running->innermost = task.frame_;
    running->outermost.emplace(std::move(task));
    running->kind = kind;
    if (owner) {
        // The task is dropped here without having run any of its body, and the caller gets an
        // empty handle.
        if (!Object::Find(owner->Id())) return {};
        running->owner = owner->Id();
        owner->hasOwnedTasks_ = true;
    }
    // Listed before its first step, so that a stop by owner during that step finds it.
    tasks_.push_back(running);
    Step(*running);
    return TaskHandle(running);
}

void TaskScheduler::Resume(FramePhase phase) {
    // By index, because a task may start others.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        detail::RunningTask& task = *tasks_[i];
        if (!task.stopped && task.wait->EndsIn(phase) && !task.stopped) Step(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

void TaskScheduler::StopOwnedBy(ObjectId owner, Kind kind) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        detail::RunningTask& task = *tasks_[i];
        if (task.owner == owner && (kind == Kind::Any || task.kind == kind)) Stop(task);
    }
}

void TaskScheduler::StopAll() {
    for (size_t i = 0; i < tasks_.size(); ++i) Stop(*tasks_[i]);
    tasks_.clear();
}

void TaskScheduler::Stop(detail::RunningTask& task) {
    task.stopped = true;
    // Moved out first, because the destructors of its locals may stop it again.
    if (!task.executing) std::exchange(task.outermost, std::nullopt);
}

void TaskScheduler::Park(const Wait& wait, std::coroutine_handle<> waiter) {
    assert(current_ && "only a started task can wait");
    current_->wait = &wait;
    current_->innermost = waiter;
}

void TaskScheduler::Step(detail::RunningTask& task) {
    // Steps nest when a task starts another. Putting the outer one back lets its own next wait
    // park on the right task.
    detail::RunningTask* const outer = std::exchange(current_, &task);
    task.executing = true;
    task.innermost.resume();
    task.executing = false;
    current_ = outer;

    const bool done = task.outermost->frame_.done();
    try {
        if (done) task.outermost->await_resume();
    } catch (const OperationCancelled&) {  // NOLINT(bugprone-empty-catch): whoever cancelled it knows
    } catch (const std::exception& error) {
        Console::LogException(error);
    }
    // A stop from inside the task could only set the flag; now that executing is false, this call
    // destroys the coroutines.
    if (done || task.stopped) Stop(task);
}

bool TaskHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->stopped;
}

void TaskHandle::Stop() const {
    if (const auto task = task_.lock()) TaskScheduler::Stop(*task);
}

TaskHandle StartTask(const Object& owner, Task<> task) {
    return Engine::Current().Tasks().Start(&owner, TaskScheduler::Kind::Any, std::move(task));
}

TaskHandle StartTask(Task<> task) {
    return Engine::Current().Tasks().Start(nullptr, TaskScheduler::Kind::Any, std::move(task));
}

}  // namespace brightmere
