// The SDK's picture of the player's history, its delayed calls, and what it knows of the device.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/host.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

/// Carries the SDK's routines.
class InvokeHost final : public Component {};

class StatusManager {
public:
    /// Counts this run and this day. Only the first call does anything.
    static void SessionStart();

    static int ActiveDays();
    /// The length of the first run of consecutive active days; -1 for good once that run has broken.
    static int ConsecutiveActiveDays();
    /// This run is the first of its day.
    static bool OpenedNewActiveDay();
    /// ... and that day began or lengthened the first run of consecutive days.
    static bool ExtendedConsecutiveDays();
    static int Interstitials();
    static int RewardedAds();
    static int Levels();

    static bool IsFirstOpen();
    /// As it is stored; see ticks.h.
    static std::string AppFirstOpen();
    /// Now, when no first open is on record.
    static CalendarTime FirstOpenTime();
    static std::string FirstInstallVersion();

    /// Windows of time since the first open, ends excluded; all false when none is on record.
    static bool InDay(int day);
    static bool InHours(int hours);
    static bool InHoursRange(int beginHours, int endHours);
    /// In local calendar days, the day of the first open being 0.
    static bool InDayRange(int beginDay, int endDay);
    /// Whole hours since the first open; the largest int when none is on record.
    static int Hours();
    /// The day of the first open is 1; the largest int when none is on record.
    static int Days();

    /// In the next frame, or at once before `SessionStart`. Safe on any thread after it.
    static void ContinueWithOnMainThread(Action action);
    /// Runs `methodName` after `seconds` of game time. The wait is started through
    /// `ContinueWithOnMainThread`, so `onStarted` gets the handle only then.
    static void Invoke(Action methodName, float seconds, std::function<void(TaskHandle)> onStarted = {});
    static void CancelInvoke(const TaskHandle& routine);
    static InvokeHost& MonoInstance();
    static Task<> DelayedMethod(Action methodName, float delay);

    /// Runs `callback` once the internet is reachable, or at once when the run has already polled a
    /// positive `checkCount` of times.
    static void OnNetwork(Action callback, float timeSeconds = 1, int checkCount = -1);

    static std::string GetCountry();
    static std::string SystemLanguage();
    /// "zh" of "zh-Hans"; "en" of nothing.
    static std::string ExtractLanguageCode(std::string_view fullLanguage);
    /// This platform has no vendor identifier.
    static std::optional<std::string> GetIDFV() { return std::nullopt; }
    /// The engine has no editor.
    static bool IsEditor() { return false; }
    static bool IsBelowIOS15(std::string_view osVersion);
    static int64_t CurrentTimeMillis();
    /// 32 upper-case hexadecimal digits.
    static std::string Md5(std::string_view input);
    /// Opens a mail to the makers that already describes the device.
    static void Feedback();
};

}  // namespace brightmere::sdk
