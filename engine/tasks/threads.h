// Handing work to another thread, and calls back to the main one.
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace brightmere {

class MainThread {
public:
    /// Runs `call` at the start of the next frame, after the calls posted before it. Safe on any thread.
    static void Post(std::function<void()> call);
    /// Called by the frame loop. An exception from one call is logged and does not stop the others.
    static void RunPosted();
    static void DropPosted();
};

namespace detail {
Task<> RunJob(std::function<void()> job, CancellationToken token);
}

/// Runs `work` on another thread and gives its result, or throws its error, in a later frame. `work` must
/// own all that it touches: a cancellation ends the wait, not the work.
template <class T>
Task<T> RunOnPool(std::function<T()> work, CancellationToken token = {}) {
    const auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
    std::future<T> result = job->get_future();
    std::function<void()> run = [job] { (*job)(); };
    co_await detail::RunJob(std::move(run), std::move(token));
    co_return result.get();
}

}  // namespace brightmere
