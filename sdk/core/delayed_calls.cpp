/*
 * Runs actions on the main thread, after a delay or once the network is reachable. Invoke starts a
 * routine on a scene object made on first use, and OnNetwork polls by calling itself through
 * Invoke. The host and the poll counter are shared by all callers.
 */
#include "sdk/core/delayed_calls.h"

#include "engine/runtime/application.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/threads.h"
#include "engine/tasks/waits.h"
#include "sdk/core/session_status.h"
#include "sdk/core/statics_for_tests.h"

namespace brightmere::sdk {

namespace {

Handle<InvokeHost> host;
int checkTimes = 0;

}  // namespace

void DelayedCalls::ContinueWithOnMainThread(Action action) {
    if (!action) return;
    if (SessionStatus::HasSessionStarted()) {
        MainThread::Post(std::move(action));
    } else {
        // Before the session has started, the action runs inside this call, on the caller's
        // thread.
        action();
    }
}

void DelayedCalls::Invoke(Action methodName, float seconds, std::function<void(TaskHandle)> onStarted) {
    ContinueWithOnMainThread([methodName = std::move(methodName), seconds, onStarted = std::move(onStarted)] {
        const TaskHandle routine = MonoInstance().StartRoutine(DelayedMethod(methodName, seconds));
        // The handle is delivered by callback because Invoke may return before the routine exists.
        // CancelInvoke needs this handle.
        if (onStarted) onStarted(routine);
    });
}

void DelayedCalls::CancelInvoke(const TaskHandle& routine) {
    routine.Stop();
}

InvokeHost& DelayedCalls::MonoInstance() {
    if (!host) host = SceneObject::Create("InvokeHost").AddComponent<InvokeHost>();
    return *host;
}

// The action is taken by value so that the coroutine owns it throughout the wait.
Task<> DelayedCalls::DelayedMethod(Action methodName, float delay) {
    co_await WaitSeconds(delay);
    if (methodName) methodName();
}

void DelayedCalls::OnNetwork(Action callback, float timeSeconds, int checkCount) {
    // A count of zero or less polls without limit. With a count of 3 and checkTimes at 3, the
    // callback runs even when offline.
    const bool mayPoll = checkCount <= 0 || checkTimes < checkCount;
    if (mayPoll && Application::InternetReachability() == Reachability::NotReachable) {
        ++checkTimes;
        Invoke([callback = std::move(callback)] { OnNetwork(callback); }, timeSeconds);
    } else if (callback) {
        callback();
    }
}

namespace testing {

void ResetDelayedCalls() {
    host = nullptr;
    checkTimes = 0;
}

}  // namespace testing

}  // namespace brightmere::sdk
