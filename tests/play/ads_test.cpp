// Advertising as a player meets it.
#include <fstream>

#include "flow/sdk_glue/ad_controller.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "sdk/analytics/analytics_preference.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

using drive::GameState;
using namespace std::chrono_literals;

class AdsInPlayTest : public PlayTest {
public:
    /// As a player who has learnt the wand, and has none left.
    void StartWithoutWands(int level) {
        StartAtLevel(level, {{"BoosterUnlock_RewardClaimed_MagicWand", 1},
                             {"BoosterUseTutorial_Completed_MagicWand", 1},
                             {std::string(DataKey::ItemMagicWandCount), 0}});
    }

    /// Leaves the success popup for the next level; true when an interstitial came in between.
    bool NextLevelBeginsWithAd() {
        Click("SuccessPanel.NextLevelBtn");
        player->Wait(1.5);
        const bool hasAd = State().ad == "INTER";
        EnterGame();
        return hasAd;
    }

    int WandsAfterVideoOf(double seconds) {
        Click("ItemButton.MagicWand");
        Await("a video", [](const GameState& state) { return state.ad == "REWARDED"; });
        player->Wait(seconds);
        Click("Ad.Close");
        player->Wait(1);
        EXPECT_THAT(State().popups, IsEmpty());
        return DataManager::GetBoosterCount(ItemType::MagicWand);
    }
};

TEST_F(AdsInPlayTest, BannerAndInterstitialsBeginAtLevelSixAndKeepTheirDistance) {
    StartWithoutWands(5);
    EXPECT_FALSE(State().banner);
    WinLevel();
    EXPECT_FALSE(NextLevelBeginsWithAd());
    EXPECT_TRUE(State().banner);
    Click("RateDialog.m_CloseBtn");

    WinLevel();
    EXPECT_FALSE(State().banner);
    EXPECT_TRUE(NextLevelBeginsWithAd());

    // However long a level takes to solve, the calendar says how long ago the ad closed.
    HeadlessHost& host = player->GetHost();
    const CalendarTime closed = host.Now();
    for (const auto sinceClose : {170s, 180s}) {
        WinLevel();
        host.startedAt += closed + sinceClose - host.Now();
        EXPECT_EQ(NextLevelBeginsWithAd(), sinceClose == 180s);
    }
}

TEST_F(AdsInPlayTest, OnlyAWatchedVideoRefillsAnEmptyBooster) {
    StartWithoutWands(8);
    EXPECT_EQ(WandsAfterVideoOf(3), 0);
    EXPECT_EQ(WandsAfterVideoOf(5), 1);
}

struct Strategies {
    const char* remoteConfig;
    const char* interstitial;
    const char* rewarded;
};

class StrategiesInPlayTest : public AdsInPlayTest, public WithParamInterface<Strategies> {};

TEST_P(StrategiesInPlayTest, AreSwitchedOnByTheRemoteFileAndShowTheirAds) {
    const std::filesystem::path folder = dataDir.Path() / "services";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "remote_config.json") << GetParam().remoteConfig;
    StartWithoutWands(8);

    EXPECT_EQ(WandsAfterVideoOf(5), 1);
    ASSERT_TRUE(AdController::ShowInterAd("LevelEnd", {}));
    Click("Ad.Close");
    EXPECT_THAT(TakeEvents("interstitial_ad_impression"), SizeIs(1));
    EXPECT_TRUE(
        sdk::AnalyticsPreference::HasSetUserProperty("interstitial_ad_version", GetParam().interstitial));
    EXPECT_TRUE(sdk::AnalyticsPreference::HasSetUserProperty("rewarded_ad_version", GetParam().rewarded));
}

INSTANTIATE_TEST_SUITE_P(
    AllEight, StrategiesInPlayTest,
    Values(Strategies{R"({"ads_single_interstitial_test": true, "ads_single_rewarded_test": true})", "csv1",
                      "csv1"},
           Strategies{"{}", "csv7", "csv3"},
           Strategies{R"({"interstitial_logic_config": 2, "rewarded_ad_cs_config": 7})", "csv7.2", "csv7"},
           Strategies{R"({"interstitial_logic_config": 3, "rewarded_ad_cs_config": 8})", "csv7.3", "csv8"}));

}  // namespace
}  // namespace brightmere::testing
