// The player's progress, boosters and activity, kept in the preferences.
#pragma once

#include <string_view>
#include <vector>

#include "framework/data/data_key.h"
#include "framework/data/item_type.h"
#include "framework/time/date_time.h"

namespace brightmere {

/// Changes to the boosters and the tray, and `RecordUserActivity`, are saved at once; the others wait for
/// the next save.
class DataManager {
public:
    static constexpr int DefaultBufferTrayRows = 2;
    static constexpr int MinBufferTrayRows = 2;
    static constexpr int MaxBufferTrayRows = 5;

    /// Whether the application's version ends in an odd digit.
    static bool DebugMode();

    /// The number of the level to play next, from 1.
    static int LevelId();
    static void SetLevelId(int levelId);

    /// Local times.
    static DateTime LastLoginTime();
    static void SetLastLoginTime(DateTime time);
    static DateTime LastActiveRecordTime();
    static void SetLastActiveRecordTime(DateTime time);

    /// Days as `ToActiveDayKey` numbers them; a damaged list reads as empty.
    static std::vector<int> UserActiveDayList();
    static void SetUserActiveDayList(const std::vector<int>& days);
    /// 20260302 for the second of March 2026.
    static int ToActiveDayKey(DateTime time);
    static void RecordUserActivity();
    static bool WasUserActiveOnDay(DateTime day);
    /// The window ends with today.
    static int GetActiveDayCountInRecentDays(int dayWindow);

    /// Counts stay between 0 and the largest int.
    static std::string_view GetBoosterPrefsKey(ItemType type);
    static int GetBoosterCount(ItemType type);
    static void SetBoosterCount(ItemType type, int count);
    static void AddBoosterCount(ItemType type, int amount);
    static bool TryConsumeBooster(ItemType type);
    static void AddAllBoosters(int delta);

    static int BufferTrayRows();
    static void SetBufferTrayRows(int rows);
};

}  // namespace brightmere
