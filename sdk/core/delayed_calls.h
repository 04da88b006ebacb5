// Calls that the SDK puts off: to the main thread, for some seconds, or until there is a network.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

/// Carries the SDK's routines.
class InvokeHost final : public Component {};

class DelayedCalls {
public:
    /// In the next frame, or at once before `SessionStart`. Safe on any thread after it.
    static void ContinueWithOnMainThread(Action action);
    /// Runs `methodName` after `seconds` of game time. The wait is started through
    /// `ContinueWithOnMainThread`, so `onStarted` gets the handle only then.
    static void Invoke(Action methodName, float seconds, std::function<void(TaskHandle)> onStarted = {});
    static void CancelInvoke(const TaskHandle& routine);
    static InvokeHost& MonoInstance();
    static Task<> DelayedMethod(Action methodName, float delay);

    /// Holds `callback` back while the device is offline. A positive `checkCount` ends the waiting when the
    /// whole run has polled that often.
    static void OnNetwork(Action callback, float timeSeconds = 1, int checkCount = -1);
};

}  // namespace brightmere::sdk
