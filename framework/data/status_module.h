// The player's three settings switches, the test mode, and a clock offset for developers.
#pragma once

#include <chrono>
#include <string_view>

namespace brightmere {

/// A release is told from a test build by its version: the latter ends in an odd digit.
bool IsTestVersion(std::string_view version);

/// Every read goes to the preferences; no setter saves them.
class StatusModule {
public:
    struct Key {
        static constexpr std::string_view VibrateState = "VibrateState";
        static constexpr std::string_view MusicState = "MusicState";
        static constexpr std::string_view SoundState = "SoundState";
        static constexpr std::string_view IsTimeTest = "IsTimeTest";
        static constexpr std::string_view TimeTest_Day = "TimeTest_Day";
        static constexpr std::string_view TimeTest_Hour = "TimeTest_Hour";
        static constexpr std::string_view TimeTest_Minute = "TimeTest_Minute";
        static constexpr std::string_view TimeTest_Second = "TimeTest_Second";
    };

    static bool MusicState();
    static void SetMusicState(bool on);
    static bool SoundState();
    static void SetSoundState(bool on);
    static bool VibrateState();
    static void SetVibrateState(bool on);

    /// Works out the test mode and the offset, once a run.
    static void Init();
    static bool IsTestMode();
    static bool IsShowTestEntrance();
    static void SetIsShowTestEntrance(bool show);

    static bool IsTimeTest();
    static void SetIsTimeTest(bool on);
    static void TurnTimeTest();
    /// The switch counts only in test mode.
    static bool CheckIsTimeTest();

    static int TimeTest_Day();
    static void SetTimeTest_Day(int days);
    static int TimeTest_Hour();
    static void SetTimeTest_Hour(int hours);
    static int TimeTest_Minute();
    static void SetTimeTest_Minute(int minutes);
    static int TimeTest_Second();
    static void SetTimeTest_Second(int seconds);

    /// The sum of the four parts, as of `Init` or the last `UpdateTimeTest`.
    static std::chrono::seconds AddTimeSpan();
    static void SetAddTimeSpan(std::chrono::seconds span);
    /// Sets the seconds, minutes, hours or days for a `level` from 0 to 3; false when out of range.
    static bool UpdateTimeTest(int level, int value);
};

}  // namespace brightmere
