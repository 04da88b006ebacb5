// How long and how often this installation has been played, as the preferences remember it.
#pragma once

#include <string>

#include "engine/runtime/host.h"

namespace brightmere::sdk {

class SessionStatus {
public:
    /// Counts this run and this day. Only the first call does anything.
    static void SessionStart();
    /// Safe on any thread.
    static bool HasSessionStarted();

    static int ActiveDays();
    /// The player's opening streak, in days. After one missed day it is -1 for good.
    static int ConsecutiveActiveDays();
    /// This run is the first of its day.
    static bool OpenedNewActiveDay();
    /// ... and that day began or lengthened the opening streak.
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
    /// In local calendar days, counted from 0.
    static bool InDayRange(int beginDay, int endDay);
    /// Whole hours since the first open; the largest int when none is on record.
    static int Hours();
    /// In local calendar days, counted from 1; likewise the largest int.
    static int Days();
};

}  // namespace brightmere::sdk
