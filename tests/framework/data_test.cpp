/*
 * Checks the settings, booster, experiment, status and log helpers through the engine fixture.
 * Most tests write through one call and read back through another or through raw Preferences, so
 * both the stored text and the typed value are pinned down. RestartEngine stands between write and
 * read where a value must outlive the session. Tests steer the rest through fixture state: host
 * gives the clock and its offset, options gives the version, and log collects what was logged.
 */
#include <nlohmann/json.hpp>

#include "framework/core/log_manager.h"
#include "framework/data/data_manager.h"
#include "framework/data/exp_manager.h"
#include "framework/data/preference_util.h"
#include "framework/data/status_module.h"
#include "framework/data/storage_util.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using DataTest = EngineTest;

// The quarter second gives the stored text a fraction, which is written as .25 without a trailing
// zero.
constexpr DateTime Noon = std::chrono::local_days{2026y / 3 / 2} + 12h + 250ms;

TEST_F(DataTest, EachKindOfValueHasItsStoredForm) {
    PreferenceUtil::SetBool("bool", true);
    PreferenceUtil::SetDouble("double", 1234.5);
    // A tick is 100 ns counted from the start of year 1, so the Unix epoch is stored as
    // 621355968000000000.
    PreferenceUtil::SetDateTime("ticks", UnixEpoch);
    PreferenceUtil::Set("list", std::vector{1, 2});
    StorageUtil::SetValue("text", "plain");
    StorageUtil::SetValue("time", Noon);
    const std::pair<std::string, std::string> stored[] = {
        {"bool", "1"},     {"double", "1234.5"}, {"ticks", "621355968000000000"},
        {"list", "[1,2]"}, {"text", "plain"},    {"time", R"("2026-03-02T12:00:00.25")"},
    };
    for (const auto& [key, text] : stored) EXPECT_EQ(Preferences::GetString(key), text);
    EXPECT_EQ(PreferenceUtil::GetDateTime("ticks", Noon), UnixEpoch);
    EXPECT_EQ(StorageUtil::GetValue<DateTime>("time"), Noon);

    // The same moment with an offset: 14:00 at +02:00 is 12:00 UTC. Reading it as Noon shows that
    // the offset is applied and not cut off.
    Preferences::SetString("time", R"("2026-03-02T14:00:00.25+02:00")");
    EXPECT_EQ(StorageUtil::GetValue<DateTime>("time"), Noon);
}

TEST_F(DataTest, ADamagedValueReadsAsTheDefaultButADamagedRecordThrows) {
    // Each text fails as a tick count: two are words, -1 is below the range, 3155378976000000000
    // is the first tick after year 9999, and 1e30 is far above it.
    for (const std::string text : {"abc", "true", "-1", "3155378976000000000", "1e30"}) {
        Preferences::SetString("key", text);
        EXPECT_EQ(PreferenceUtil::GetDateTime("key", Noon), Noon) << text;
        // The default of true is not used here: a text that is present but is none of the stored
        // forms of true reads as false.
        EXPECT_FALSE(PreferenceUtil::GetBool("key", true)) << text;
        EXPECT_THROW(PreferenceUtil::Get<std::vector<int>>("key"), nlohmann::json::exception) << text;
    }
    // The JSON library cannot write invalid UTF-8, so Set logs the failure and leaves the key
    // alone. It still holds 1e30 from the last round of the loop.
    PreferenceUtil::Set("key", std::string("\xFF is not UTF-8"));
    EXPECT_THAT(log, ElementsAre(StartsWith("Save Error: ")));
    EXPECT_EQ(PreferenceUtil::GetDouble("key"), 1e30);
}

TEST_F(DataTest, ThePlayersDataSurvivesARestart) {
    EXPECT_EQ(DataManager::LevelId(), 1);
    EXPECT_TRUE(StatusModule::MusicState() && StatusModule::SoundState() && StatusModule::VibrateState());
    DataManager::SetLevelId(12);
    DataManager::SetLastLoginTime(Noon);
    // Every booster gets 2. Using one Broom leaves 1, while Magnet, untouched, must still have 2
    // after the restart.
    DataManager::AddAllBoosters(2);
    EXPECT_TRUE(DataManager::TryConsumeBooster(ItemType::Broom));
    StatusModule::SetMusicState(false);

    RestartEngine();
    EXPECT_EQ(DataManager::LevelId(), 12);
    EXPECT_EQ(DataManager::LastLoginTime(), Noon);
    EXPECT_EQ(Preferences::GetInt("Item_Broom"), 1);
    EXPECT_EQ(Preferences::GetInt("Item_Magnet"), 2);
    EXPECT_FALSE(StatusModule::MusicState());
}

TEST_F(DataTest, CountsStayInTheirRanges) {
    constexpr ItemType Wand = ItemType::MagicWand;
    // A negative count is taken as 0: nothing can be consumed, and adding 5 gives 5, not 2. Adding
    // -1 then changes nothing, and adding INT_MAX stops at INT_MAX instead of overflowing.
    DataManager::SetBoosterCount(Wand, -3);
    EXPECT_FALSE(DataManager::TryConsumeBooster(Wand));
    DataManager::AddBoosterCount(Wand, 5);
    DataManager::AddBoosterCount(Wand, -1);
    EXPECT_EQ(DataManager::GetBoosterCount(Wand), 5);
    DataManager::AddBoosterCount(Wand, INT_MAX);
    EXPECT_EQ(DataManager::GetBoosterCount(Wand), INT_MAX);

    for (const auto& [given, rows] : {std::pair{0, 2}, {3, 3}, {9, 5}}) {
        DataManager::SetBufferTrayRows(given);
        EXPECT_EQ(Preferences::GetInt("BufferTrayRows"), rows);
        // Writing past the setter shows that the getter keeps the range of 2 to 5 too: a stored 0
        // reads as 2 and a stored 9 as 5.
        Preferences::SetInt("BufferTrayRows", given);
        EXPECT_EQ(DataManager::BufferTrayRows(), rows);
    }
}

TEST_F(DataTest, ActiveDaysAreLocalSortedAndOutliveADamagedList) {
    for (const std::string damaged : {"null", R"(["a"])", "[2026"}) {
        Preferences::SetString("UserActiveDayList", damaged);
        EXPECT_THAT(DataManager::UserActiveDayList(), IsEmpty());
    }
    // The host's clock starts at 10:00 UTC on 2 March, so eleven hours earlier it is still 1 March
    // locally. That is why the list ends in 20260301.
    host.utcOffset = -11h;
    const auto today = host.startedAt;
    // Out of order and with a repeat, to show that the list is sorted on insertion and holds a day
    // once.
    for (const int daysAgo : {6, 7, 0, 0}) {
        host.startedAt = today - days{daysAgo};
        DataManager::RecordUserActivity();
    }
    EXPECT_EQ(Preferences::GetString("UserActiveDayList"), "[20260222,20260223,20260301]");
    // The window counts today: seven days back from 1 March reach 23 February and leave out the
    // 22nd.
    EXPECT_EQ(DataManager::GetActiveDayCountInRecentDays(7), 2);
    EXPECT_EQ(DataManager::GetActiveDayCountInRecentDays(0), 0);
}

TEST_F(DataTest, AnOverrideOutOfRangeGivesWayToTheStoredGroup) {
    ExpManager::SetJewelPriority(1);
    ExpManager::SetDebugJewelPriorityOverride(2);
    EXPECT_EQ(ExpManager::JewelPriority(), 2);
    ExpManager::SetDebugJewelPriorityOverride(3);
    EXPECT_EQ(ExpManager::JewelPriority(), 1);

    // Group 2 is out of range both as the stored group and as the override, so the result falls
    // back to 0.
    ExpManager::SetLevelGroup(2);
    ExpManager::SetDebugLevelGroupOverride(2);
    EXPECT_EQ(ExpManager::LevelGroup(), 0);
}

TEST_F(DataTest, TheClockOffsetTakesOnlyPartsInRange) {
    for (const auto& [level, most] : {std::pair{0, 59}, {1, 59}, {2, 24}, {3, 1000}}) {
        EXPECT_TRUE(StatusModule::UpdateTimeTest(level, most));
        EXPECT_FALSE(StatusModule::UpdateTimeTest(level, most + 1));
        EXPECT_FALSE(StatusModule::UpdateTimeTest(level, -1));
    }
    EXPECT_FALSE(StatusModule::UpdateTimeTest(4, 0));
    // Refused calls leave the offset as it was. The accepted 1000 days and 24 hours make 1001
    // days.
    EXPECT_EQ(StatusModule::AddTimeSpan(), days{1001} + 59min + 59s);
}

TEST_F(DataTest, AReleaseIsSilent) {
    // The last part decides: 4 and 10 are even, 1b is not a number, and the empty text has no
    // parts.
    for (const char* version : {"1.4", "1.10", "1.1b", ""}) EXPECT_FALSE(IsTestVersion(version)) << version;
    StatusModule::TurnTimeTest();
    EXPECT_FALSE(StatusModule::CheckIsTimeTest());
    LogManager::Log("tag", "text");
    LogManager::LogWarning("text");
    LogManager::LogError("text");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(DataTest, AnOddVersionLogsInColour) {
    options.version = "1.0.7";
    RestartEngine();
    EXPECT_TRUE(DataManager::DebugMode());
    LogManager::Log("tag", "text", LogColorEnum::Blue);
    // With the colour value 6 nothing is logged, so the list below holds the first message alone.
    LogManager::Log("text", static_cast<LogColorEnum>(6));
    EXPECT_THAT(log, ElementsAre("[tag] <color=#00BFFF>text</color>"));
}

}  // namespace
}  // namespace brightmere::testing
