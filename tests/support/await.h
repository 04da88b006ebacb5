// Running a task from a test, which is not a coroutine itself.
#pragma once

#include <chrono>
#include <future>
#include <stdexcept>
#include <type_traits>

#include "engine/tasks/task.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {

template <class T>
Task<> Fulfil(std::promise<T> promise, Task<T> task) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            promise.set_value();
        } else {
            promise.set_value(co_await task);
        }
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
}

/// Starts `task` without running a frame.
template <class T>
std::future<T> Launch(Task<T> task) {
    std::promise<T> promise;
    std::future<T> outcome = promise.get_future();
    StartTask(Fulfil(std::move(promise), std::move(task)));
    return outcome;
}

/// Runs frames until the task has ended, and gives its result or throws its error.
template <class T>
T Await(EngineTest& test, std::future<T> outcome) {
    const auto hasEnded = [&] {
        return outcome.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    };
    if (!test.RunUntil(hasEnded)) throw std::logic_error("the task has not ended");
    return outcome.get();
}

template <class T>
T Await(EngineTest& test, Task<T> task) {
    return Await(test, Launch(std::move(task)));
}

}  // namespace brightmere::testing
