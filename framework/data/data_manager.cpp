/*
 * Reads and writes the player's level, times, active days, boosters and tray rows straight through
 * the preferences; only the test version is cached. Active days are kept as integer keys, which
 * `RecordUserActivity` adds and the day queries search. Booster changes all pass through
 * `SetBoosterCount`. Boosters, tray rows and activity call `Preferences::Save` themselves, while
 * the setters for the level and the times do not.
 */
#include "framework/data/data_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/preferences.h"
#include "engine/runtime/application.h"
#include "framework/core/statics_for_tests.h"
#include "framework/data/preference_util.h"
#include "framework/data/status_module.h"

namespace brightmere {

namespace {

/// The version stays the same through a run, so it is read once.
std::optional<bool> isTestVersion;

// Compares whole days, so the time within `day` plays no part.
bool Lists(const std::vector<int>& activeDays, DateTime day) {
    return std::ranges::find(activeDays, DataManager::ToActiveDayKey(day)) != activeDays.end();
}

}  // namespace

bool DataManager::DebugMode() {
    if (!isTestVersion) isTestVersion = IsTestVersion(Application::Version());
    return *isTestVersion;
}

int DataManager::LevelId() {
    return Preferences::GetInt(DataKey::LastLevelIndex, 1);
}

void DataManager::SetLevelId(int levelId) {
    Preferences::SetInt(DataKey::LastLevelIndex, levelId);
}

DateTime DataManager::LastLoginTime() {
    return PreferenceUtil::GetDateTime(DataKey::LastLoginTime, LocalDateTimeNow());
}

void DataManager::SetLastLoginTime(DateTime time) {
    PreferenceUtil::SetDateTime(DataKey::LastLoginTime, time);
}

DateTime DataManager::LastActiveRecordTime() {
    return PreferenceUtil::GetDateTime(DataKey::LastActiveRecordTime, MinDateTime);
}

void DataManager::SetLastActiveRecordTime(DateTime time) {
    PreferenceUtil::SetDateTime(DataKey::LastActiveRecordTime, time);
}

std::vector<int> DataManager::UserActiveDayList() {
    try {
        return PreferenceUtil::Get<std::vector<int>>(DataKey::UserActiveDayList);
    } catch (const nlohmann::json::exception&) {
        // A stored value that cannot be read as a list counts as no activity, and the next
        // recorded day replaces it.
        return {};
    }
}

void DataManager::SetUserActiveDayList(const std::vector<int>& days) {
    PreferenceUtil::Set(DataKey::UserActiveDayList, days);
}

int DataManager::ToActiveDayKey(DateTime time) {
    const std::chrono::year_month_day date = DateOf(time);
    // Year 2024, month 3, day 5 gives 20240000 + 300 + 5 = 20240305, so numeric order is also date
    // order.
    return int{date.year()} * 10000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

void DataManager::RecordUserActivity() {
    const DateTime now = LocalDateTimeNow();
    std::vector<int> activeDays = UserActiveDayList();
    if (!Lists(activeDays, now)) {
        activeDays.push_back(ToActiveDayKey(now));
        // The clock may have been set back, so the new day need not be the latest.
        std::ranges::sort(activeDays);
        SetUserActiveDayList(activeDays);
    }
    SetLastActiveRecordTime(now);
    Preferences::Save();
}

bool DataManager::WasUserActiveOnDay(DateTime day) {
    return Lists(UserActiveDayList(), day);
}

int DataManager::GetActiveDayCountInRecentDays(int dayWindow) {
    const std::vector<int> activeDays = UserActiveDayList();
    DateTime day = LocalDateTimeNow();
    int count = 0;
    // Today counts as the first day: a window of 7 covers it and the six days before. A window of
    // zero or less gives 0, and the lower bound stops a huge one.
    for (int left = dayWindow; left > 0 && day >= MinDateTime; --left, day -= std::chrono::days{1}) {
        if (Lists(activeDays, day)) ++count;
    }
    return count;
}

std::string_view DataManager::GetBoosterPrefsKey(ItemType type) {
    switch (type) {
        case ItemType::Magnet: return DataKey::ItemMagnetCount;
        case ItemType::Broom: return DataKey::ItemBroomCount;
        default: return DataKey::ItemMagicWandCount;
    }
}

int DataManager::GetBoosterCount(ItemType type) {
    return Preferences::GetInt(GetBoosterPrefsKey(type));
}

void DataManager::SetBoosterCount(ItemType type, int count) {
    Preferences::SetInt(GetBoosterPrefsKey(type), std::max(count, 0));
    Preferences::Save();
}

void DataManager::AddBoosterCount(ItemType type, int amount) {
    if (amount <= 0) return;
    // Lowering the old count first keeps the sum from overflowing: with 2147483640 held and 10
    // added, 2147483637 + 10 gives exactly the largest int.
    SetBoosterCount(type, std::min(GetBoosterCount(type), std::numeric_limits<int>::max() - amount) + amount);
}

bool DataManager::TryConsumeBooster(ItemType type) {
    const int count = GetBoosterCount(type);
    // A refusal writes nothing; on success the lower count is stored before the call returns.
    if (count <= 0) return false;
    SetBoosterCount(type, count - 1);
    return true;
}

void DataManager::AddAllBoosters(int delta) {
    // A delta of zero or less changes nothing, as `AddBoosterCount` ignores it.
    for (const ItemType type : AllItemTypes) AddBoosterCount(type, delta);
}

int DataManager::BufferTrayRows() {
    const int rows = Preferences::GetInt(DataKey::BufferTrayRows, DefaultBufferTrayRows);
    // A stored number outside the limits is corrected in the result only; the preference keeps it
    // until the next set.
    return std::clamp(rows, MinBufferTrayRows, MaxBufferTrayRows);
}

void DataManager::SetBufferTrayRows(int rows) {
    Preferences::SetInt(DataKey::BufferTrayRows, std::clamp(rows, MinBufferTrayRows, MaxBufferTrayRows));
    Preferences::Save();
}

namespace testing {

void ResetDataManager() {
    // The next `DebugMode` call reads the version again.
    isTestVersion.reset();
}

}  // namespace testing

}  // namespace brightmere
