/*
 * Checks the layer between the game and its services: start-up, day changes, analytics,
 * experiments and ads. Service answers are arranged as JSON files in the data directory before the
 * app starts, and a settling wait then gives them time to take effect. After that the tests ask
 * the controllers directly or go through the player, and compare the events, log lines and popups
 * that result.
 */
#include <fstream>

#include "engine/platform/preferences.h"
#include "flow/sdk_glue/ad_controller.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "flow/sdk_glue/game_manager.h"
#include "flow/sdk_glue/remote_controller.h"
#include "framework/data/data_manager.h"
#include "framework/data/exp_manager.h"
#include "framework/text/l10n.h"
#include "game/progress/game_session_stats.h"
#include "game/progress/level_analytics_session.h"
#include "sdk/ads/ad_manager.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using services::Dictionary;

class SdkGlueTest : public PlayTest {
public:
    // Has to run before the app starts, so that the services find the file. A second call with the
    // same name replaces the contents.
    void Arrange(const std::string& file, std::string_view json) const {
        std::filesystem::create_directories(options.dataDir / "services");
        std::ofstream(options.dataDir / "services" / file) << json;
    }

    /// Long enough for the remote configuration to arrive and the ads to load.
    void StartAndSettle() {
        StartAtLevel(3);
        player->Wait(10);
    }

    /// The stored level number from which `rule` holds.
    static int FirstLevelOf(bool (*rule)()) {
        // Doubles as the answer for a rule that holds at no level from 1 to 98.
        constexpr int Never = 99;
        int level = 1;
        // Stores each level in turn and asks the rule again, so a rule that starts at 6 is refused
        // five times and gives 6. The stored level stays at the returned number afterwards.
        for (DataManager::SetLevelId(level); level < Never && !rule();) DataManager::SetLevelId(++level);
        return level;
    }

    // Counts the lines that contain the text anywhere, not its occurrences.
    auto CountLogged(std::string_view text) const {
        return std::ranges::count_if(log, [&](const auto& line) { return line.find(text) != line.npos; });
    }
};

TEST_F(SdkGlueTest, TheSdkStartsOnceAndAsksForNotificationsAtOnce) {
    options.appVersion = "1.0.1";
    StartAndSettle();
    // The app has already initialized this by itself. A second call must change nothing, so the
    // permission request and the loading steps each appear once.
    GameManager::Instance().Initialize();
    EXPECT_TRUE(sdk::AdManager::IsInited());
    EXPECT_EQ(CountLogged("Message, RequestPermission GRANTED"), 1);
    EXPECT_THAT(TakeEventValues("Loading", "loading_step_id"), UnorderedElementsAre(1, 2, 3));
}

TEST_F(SdkGlueTest, APauseStampsTheLoginAndOnlyTheFirstResumeOfADayIsANewDay) {
    StartAtLevel(3);
    // Moves the host's clock while the app is in the background, so hours pass without a frame
    // being played. The last frame lets the app handle its return.
    const auto stayAway = [&](std::chrono::hours away) {
        player->SetInBackground(true);
        player->GetHost().startedAt += away;
        player->SetInBackground(false);
        player->RunFrames();
    };
    const DateTime leftAt = LocalDateTimeNow();
    stayAway(std::chrono::hours{1});
    // The stamp is the moment of leaving, not that of the return an hour later.
    EXPECT_EQ(DataManager::LastLoginTime(), leftAt);
    EXPECT_EQ(CountLogged("Checking cross day...2026061"), 1);

    stayAway(std::chrono::hours{24});
    // A day later the stored day number has gone up by one, and two active days are counted.
    EXPECT_EQ(Preferences::GetInt("LastGameTime"), 2026062);
    EXPECT_EQ(DataManager::GetActiveDayCountInRecentDays(7), 2);

    const DateTime latest = DataManager::LastLoginTime();
    // Going back 100 hours outweighs the 25 added above, so the clock is now behind the stamp,
    // which must keep the later time.
    player->GetHost().startedAt -= std::chrono::hours{100};
    stayAway({});
    EXPECT_EQ(DataManager::LastLoginTime(), latest);
}

TEST_F(SdkGlueTest, AnAttemptEndsOnceWithItsFiguresAndTheSharedOnes) {
    StartAtLevel(3, {{"Item_Broom", 4}});
    drive::Solve(*player, 1);
    // These three counts come back below as magic_num 1, clear_num 2 and magnet_num 3.
    LevelAnalyticsSession::RestoreBoosterCounts(1, 2, 3);
    GameSessionStats::DebugSetPlayTimeSeconds(60.5f);
    AnalyticController::AnalyticLevelEnd(0);
    // The attempt has already ended, so this call must report nothing and the 0 of the first must
    // stand.
    AnalyticController::AnalyticLevelEnd(1);

    const std::vector<Dictionary> ends = TakeEvents("Level_End");
    ASSERT_THAT(ends, SizeIs(1));
    for (const auto& [key, value] : Dictionary{{"level_type", 1},
                                               {"play_times", 1},
                                               {"enter_way", 1},
                                               {"pass", 0},
                                               {"duration", 60},
                                               {"step_time", 1},
                                               {"magic_num", 1},
                                               {"clear_num", 2},
                                               {"magnet_num", 3},
                                               {"level_id", 3},
                                               {"resource_clear", 4}})
        EXPECT_EQ(ends[0].Get(key).Text(), value.Text()) << key;

    // The shared parameters may add to an event but not overwrite what it already carries: 40
    // stays, although the player is at level 3.
    Dictionary own{{"level_id", 40}};
    GameManager::PublicParamsEvent(own);
    EXPECT_EQ(own.Get("level_id"), 40);
}

TEST_F(SdkGlueTest, ExperimentsPreferTheRemoteValueAndIgnoreUnknownLevelGroups) {
    // Remote configuration gives 2 where the experiment gives 1, and 2 must win.
    Arrange("remote_config.json", R"({"ab_jewel_priority": 2})");
    // The player is in the tray's experiment only: the first vid is past the experiments' range.
    Arrange("ab_config.json",
            R"({"ab_jewel_priority": {"val": 1, "vid": 20100007}, "ab_buffer_unlock": {"val": 5, "vid": 8},
                                  "ab_level_group": {"val": 2, "vid": 9}, "theme": {"val": "night", "vid": 10}})");
    StartAndSettle();
    EXPECT_TRUE(ExpManager::BufferUnlock());
    EXPECT_EQ(ExpManager::JewelPriority(), 2);
    const std::vector<Dictionary> groups = TakeEvents("ab_buffer_unlock");
    ASSERT_THAT(groups, SizeIs(1));
    EXPECT_EQ(groups[0].Get("ab_buffer_unlock").Text(), "5");
    EXPECT_THAT(TakeEvents("ab_jewel_priority"), IsEmpty());
    // The level group 2 offered by the experiment is not accepted, so no event reports it.
    EXPECT_THAT(TakeEvents("ab_level_group"), IsEmpty());

    ExpManager::SetLevelGroup(1);
    // Sending the start events again must not replace the level group set just before.
    RemoteController::SendStartTestEvent();
    EXPECT_EQ(ExpManager::JewelPriority(), 2);
    EXPECT_EQ(ExpManager::LevelGroup(), 1);
    // Without a remote value the experiment's one is used, and the given default comes last.
    EXPECT_EQ(RemoteController::GetStringValue("theme", "day"), "night");
    EXPECT_EQ(RemoteController::GetStringValue("season", "spring"), "spring");
}

// One remote configuration and the first levels at which it should allow each kind of ad, with 99
// for never.
struct Gating {
    const char* name;
    const char* remoteConfig;
    int firstBannerLevel;
    int firstInterstitialLevel;
};

class AdGatingTest : public SdkGlueTest, public WithParamInterface<Gating> {};

TEST_P(AdGatingTest, AdsBeginAtTheirLevels) {
    Arrange("scenario.json", R"({"attribution": {"campaign": "ab"}})");
    Arrange("remote_config.json", GetParam().remoteConfig);
    StartAndSettle();
    // Each search starts again from level 1, so the order of the two does not matter.
    EXPECT_EQ(FirstLevelOf(AdController::IsBannerAvailable), GetParam().firstBannerLevel);
    EXPECT_EQ(FirstLevelOf(AdController::IsInterAdAvailable), GetParam().firstInterstitialLevel);
}

// An interstitial starts one level after the configured number: 2 gives 3, and 10 gives 11. A
// campaign must match in full, so "abc" does nothing for a player from "ab", and an entry that is
// not a number falls back to the default. The names become part of the test names and have to be
// unique.
INSTANTIATE_TEST_SUITE_P(
    , AdGatingTest,
    Values(Gating{"Defaults", "{}", 6, 7},
           Gating{"NoBanner", R"({"inter_ad_level": 2, "banner_enable": false})", 99, 3},
           Gating{"OwnCampaign", R"({"inter_ad_level_by_campaign": {"ab": 10}})", 6, 11},
           Gating{"OtherCampaign", R"({"inter_ad_level_by_campaign": {"abc": 10}})", 6, 7},
           Gating{"DamagedCampaigns", R"({"inter_ad_level_by_campaign": {"ab": "ten"}})", 6, 7}),
    [](const auto& each) { return each.param.name; });

TEST_F(SdkGlueTest, AnInterstitialRunsItsCallbackAtOnceAndItsBlockerEndsWithTheAd) {
    StartAndSettle();
    int callbacks = 0;
    // At level 3 no ad is due, yet the callback still runs, so a caller can go on either way.
    EXPECT_FALSE(AdController::ShowInterAd(AdPlacement::LevelEnd, [&] { ++callbacks; }));
    EXPECT_THAT(State().popups, IsEmpty());

    // The first level with interstitials by default.
    DataManager::SetLevelId(7);
    EXPECT_TRUE(AdController::ShowInterAd(AdPlacement::LevelEnd, [&] { ++callbacks; }));
    // The second call has run its callback while the ad is still on screen.
    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(State().popups, ElementsAre("AdLoadPanel"));
    EXPECT_FALSE(CanClick(State(), "GamePanel.SettingBtn"));
    Click("Ad.Close");
    EXPECT_THAT(State().popups, IsEmpty());
}

TEST_F(SdkGlueTest, AVideoThatIsNotThereFailsOnceWithAToastAndNoBlocker) {
    Arrange("scenario.json", R"({"mainAnalytics": {"silent": true}})");
    StartAndSettle();
    std::vector<std::string> answers;
    AdController::ShowRewardedAd(
        AdPlacement::ItemMagic, {}, [&] { answers.emplace_back("reward"); },
        [&] { answers.emplace_back("failure"); });
    EXPECT_THAT(State().popups, IsEmpty());
    player->Wait(0.5);
    EXPECT_THAT(State().texts, Contains(L10n::Get("k_toast_ad_not_available")));
    EXPECT_THAT(answers, ElementsAre("failure"));
}

}  // namespace
}  // namespace brightmere::testing
