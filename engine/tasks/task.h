// Long operations and step routines: coroutines that the frame loop resumes. waits.h has what they wait
// for. Take a coroutine's parameters by value, and never make one of a lambda that captures.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/object.h"

namespace brightmere {

namespace detail {

struct PromiseBase {
    struct ResumeAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
            return ended.promise().continuation;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() const {}
    void Take() const {}
};

struct RunningTask;

}  // namespace detail

/// Runs when it is awaited or started, and not before. Awaiting it gives its result or throws its error.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    /// A task that ends without waiting returns here instead of resuming its awaiter from further down the
    /// stack, so any number of them can follow one another.
    bool await_suspend(std::coroutine_handle<> awaiter) const {
        frame_.resume();
        if (frame_.done()) return false;
        frame_.promise().continuation = awaiter;
        return true;
    }
    T await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    friend class TaskScheduler;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Refers to a started task; dropping it does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    /// The task is never resumed again and its locals are destroyed: at once, or at its next wait when the
    /// call comes from inside it.
    void Stop() const;

private:
    friend class TaskScheduler;

    explicit TaskHandle(std::weak_ptr<detail::RunningTask> task) : task_(std::move(task)) {}

    std::weak_ptr<detail::RunningTask> task_;
};

/// Runs `task` up to its first wait now, and on from frame to frame until it or `owner` ends. An error
/// that leaves it is logged; a cancellation is not.
TaskHandle StartTask(const Object& owner, Task<> task);

/// For static code, whose tasks may last as long as the run.
TaskHandle StartTask(Task<> task);

}  // namespace brightmere
