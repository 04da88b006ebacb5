/*
 * Takes the ad front end through start, show and close, and reads the outcome from the journal of
 * service calls. Each test passes remote settings, ad units and a scenario as JSON members, and
 * fills `config` before the start, which hands it to AdManager::Initialize. Time moves in two
 * ways: RunSeconds and RunFrames play the game on, while a change of host.startedAt makes the
 * clock jump without playing, which is how caps and day rules are reached.
 */
#include <fmt/format.h>

#include "sdk/ads/banner_ads.h"
#include "sdk/ads/show_watch.h"
#include "sdk/core/zolt_event_handler.h"
#include "tests/sdk/ads/ads_test.h"

namespace brightmere::testing {
namespace {

using sdk::AdManager;
using namespace std::chrono_literals;

using AdManagerTest = AdsTest;

TEST_F(AdManagerTest, RefusesShowsUntilTheMediationHasStarted) {
    // The mediation needs five seconds and StartAds plays one, so the three shows below come too
    // early.
    StartAds({}, {}, R"("adMediation": {"delay": 5})");
    EXPECT_TRUE(AdManager::IsInited());
    // `||` goes on to the next show after a refusal, so the three results below also prove that
    // each call was made.
    EXPECT_FALSE(ShowInterstitial() || ShowRewarded() || AdManager::ShowAppOpenAd("Back", {}, {}));
    EXPECT_THAT(Events("ad_result", {"ad_format", "ad_result"}),
                ElementsAre("INTER NotInitialize", "REWARDED NotInitialize", "APPOPEN NotInitialize"));
    EXPECT_THAT(Events("interstitial_ad_trigger", {"impression_scene", "cache"}), ElementsAre("LevelEnd 0"));

    // This wish comes before the mediation has started. It must be kept, since nothing asks again
    // before the banner is expected on screen.
    AdManager::ShowBanner();
    RunSeconds(5);
    EXPECT_TRUE(AdManager::IsRewardAdReady());
    EXPECT_TRUE(services::IsBannerOnScreen());
    EXPECT_THAT(Events("ad_init_success"), SizeIs(1));
    EXPECT_EQ(dismissals, 0);
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(AdManagerTest, FailedStartsAndDamagedSettingsStillLeaveAds) {
    std::vector<bool> starts;
    sdk::ZoltEventHandler::OnAdInitializedEvent.Subscribe(
        [&](bool succeeded) { starts.push_back(succeeded); });
    // Each setting is broken in its own way: cut-off JSON in a text, an object in place of a list,
    // a number in place of an entry, and a strategy number, 4, that leaves rewarded ads on csv3.
    StartAds(
        R"("ads_config_info": "{", "inter_block_config": {"campaign": 1}, "inter_config_with_lifecycle": [7], "rewarded_ad_cs_config": 4)",
        {}, R"("adMediation": {"fail": true}, "headerBidding": {"broken": true})");
    EXPECT_THAT(starts, ElementsAre(false));
    EXPECT_THAT(Events("ad_init_success"), IsEmpty());
    EXPECT_THAT(Events("ad_init_catch"), SizeIs(1));
    EXPECT_THAT(Calls("crashReporting", "LogException"), SizeIs(1));
    EXPECT_THAT(Calls("adMediation", "SetExtraParameter"), ElementsAre(HasSubstr("INTER,REWARDED")));
    EXPECT_EQ(UserProperty("rewarded_ad_version"), "csv3");
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_EQ(CountLogged("Cannot read"), 2);
}

TEST_F(AdManagerTest, CampaignIsSparedItsFirstInterstitials) {
    StartAds(
        R"("inter_block_config": [{"campaign": "other", "block_num": 9}, {"campaign": "organic", "block_num": 1}, {"campaign": "organic", "block_num": 3}])");
    // Refusals count towards the block. Of the two entries for this campaign the 3 applies, so
    // three shows are refused and the fourth passes, which leaves the stored count at 3.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(Events("ad_show"), IsEmpty());
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_EQ(Preferences::GetInt("zoltamo_block_interstitial"), 3);
}

TEST_F(AdManagerTest, CapsCountFromTheCloseOfInterstitialsAndAppOpenAds) {
    config->SetAppOpenAdUnitId("open");
    config->SetFrequencyCapping(180);
    config->SetFrequencyCappingForPlacements({{"Rare", 600}});
    StartAds();
    ASSERT_TRUE(ShowInterstitial("Rare"));
    CloseAdAfter(2);

    // The close lies about 0.1 seconds back, so this makes 179.1 of 180 and both formats are
    // refused. The rewarded ad ignores the cap, and closing it brings the time to about 180.2.
    host.startedAt += 179s;
    EXPECT_FALSE(ShowInterstitial() || AdManager::ShowAppOpenAd("Back", {}, {}));
    EXPECT_EQ(Events("ad_result", {"ad_format", "ad_result"}).back(), "APPOPEN Capping");
    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(1);

    // The general cap has run out, but this placement has 600 seconds of its own. The app-open ad
    // then passes, so the rewarded ad's close has not restarted the cap.
    EXPECT_FALSE(ShowInterstitial("Rare"));
    ASSERT_TRUE(AdManager::ShowAppOpenAd("Back", {}, [this] { ++dismissals; }));
    RunFrames();
    EXPECT_EQ(AdOnScreen(), "APPOPEN");
    EXPECT_TRUE(AdManager::IsAdShown());
    CloseAdAfter(0);
    EXPECT_EQ(dismissals, 2);
    EXPECT_THAT(Requests("APPOPEN"), ElementsAre("open 2-0", "open 2-0"));

    EXPECT_FALSE(ShowInterstitial());
    // The last close now lies almost 3600 seconds in the future. That distance exceeds even this
    // placement's 600, whereas a signed difference would be negative and keep ads blocked.
    host.startedAt -= 1h;
    EXPECT_TRUE(ShowInterstitial("Rare")) << "a clock set back counts by its distance";
}

/// The seconds from the show call until the ad appears, and the seconds by which its close follows the
/// resume.
class LateAppOpenAdTest : public AdsTest, public WithParamInterface<std::tuple<double, double>> {};

TEST_P(LateAppOpenAdTest, CountsWhenItComesAndClosesOnce) {
    const auto [appearing, closing] = GetParam();
    config->SetAppOpenAdUnitId("open");
    config->SetFrequencyCapping(180);
    StartAds({}, fmt::format(R"("open": {{"displayDelay": {}, "hiddenDelay": {}}})", appearing, closing));
    ASSERT_TRUE(AdManager::ShowAppOpenAd("Back", {}, [this] { ++dismissals; }));
    RunSeconds(appearing + 0.5);
    EXPECT_EQ(AdOnScreen(), "APPOPEN");
    CloseAdAfter(1);
    // Plays past both the late close and the watch's own time limit for it, so a second answer
    // from either would show in the counts below.
    RunSeconds(closing + sdk::ShowWatchLimits::ClosingSeconds + 1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Requests("APPOPEN"), SizeIs(2)) << "one reload";
    EXPECT_THAT(Events("ad_result", {"ad_format", "ad_result"}), ElementsAre("APPOPEN Success"));
    const Texts keys = Events("ad_result", {"request_key"});
    EXPECT_THAT(keys, ElementsAre(SizeIs(32)));
    EXPECT_EQ(Events("ad_impression", {"request_key"}), keys);
    EXPECT_FALSE(ShowInterstitial()) << "the close has started the cap";
}

INSTANTIATE_TEST_SUITE_P(EveryLateness, LateAppOpenAdTest,
                         Combine(Values(0.0, 6.0, 40.0, 60.0), Values(0.0, 6.0, 20.0)));

struct DayCase {
    int daysLater;
    const char* version;
};

class DayRuleTest : public AdsTest, public WithParamInterface<DayCase> {};

TEST_P(DayRuleTest, ChoosesTheEntryThatThePlayerIsPast) {
    // The entries stand out of order. After two days the day 0 entry applies, because the day 1
    // entry has no config and is passed over; after exactly three days the day 3 entry does.
    StartSdkWith(
        R"("inter_config_with_lifecycle": [{"day": 3, "config": {"logic": 2, "size": 3}}, {"day": 0, "config": {"logic": 3, "size": 2}}, {"day": 1}])");
    host.startedAt += std::chrono::days{GetParam().daysLater};
    AdManager::Initialize(config);
    RunFrames(2);
    EXPECT_EQ(UserProperty("interstitial_ad_version"), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Ads, DayRuleTest, Values(DayCase{2, "csv7.3"}, DayCase{3, "csv7.2"}));

/// The parameter chooses the plug-in's road.
class BannerTest : public AdsTest, public WithParamInterface<bool> {};

TEST_P(BannerTest, FollowsTheGamesWishAndPaysWhenSeen) {
    // The first load fails and a later one fills, so the banner is absent after one second and
    // loaded after twelve. Being loaded neither puts it on screen nor counts as an impression.
    StartAds(GetParam() ? "" : R"("banner_logic_config": false)",
             R"("local-banner": {"fill": [false, true]})");
    EXPECT_FALSE(AdManager::IsBannerLoaded());
    RunSeconds(11);
    EXPECT_TRUE(AdManager::IsBannerLoaded());
    EXPECT_FALSE(services::IsBannerOnScreen());
    EXPECT_THAT(Events("banner_ad_impression"), IsEmpty());

    AdManager::SetBannerCustomData({{"app_version", "mine"}});
    AdManager::ShowBanner();
    RunFrames(2);
    EXPECT_TRUE(services::IsBannerOnScreen());
    EXPECT_THAT(Events("ad_impression", {"ad_format", "ad_waterfall"}), ElementsAre("BANNER "));
    AdManager::HideBanner();
    EXPECT_FALSE(services::IsBannerOnScreen());

    if (GetParam()) {
        EXPECT_THAT(Calls("adsPlugin", "createBanner"),
                    ElementsAre(HasSubstr(R"("position":1,"margins":"0,0,0,0")")));
        EXPECT_THAT(Calls("adsPlugin", "setCustomData"), ElementsAre(_, HasSubstr("mine")));
    } else {
        EXPECT_THAT(Calls("headerBidding", "RequestBid"),
                    ElementsAre(HasSubstr(R"("width":320,"height":50)")));
        EXPECT_THAT(Calls("adMediation", "SetLocalExtraParameter"),
                    ElementsAre(HasSubstr("amazon_ad_response")));
    }
}

TEST_P(BannerTest, CrossPromotionIsNoImpressionAndDestructionIsFinal) {
    StartAds(GetParam() ? "" : R"("banner_logic_config": false)", R"("*": {"network": "JollytapAds"})");
    AdManager::ShowBanner();
    RunFrames(2);
    EXPECT_TRUE(services::IsBannerOnScreen());
    EXPECT_THAT(Events("ad_impression"), IsEmpty());

    // Destruction outlasts later wishes: the ShowBanner that follows must not bring a banner back.
    sdk::BannerAds::DestroyBanner();
    AdManager::ShowBanner();
    RunSeconds(1);
    EXPECT_FALSE(services::IsBannerOnScreen());
}

INSTANTIATE_TEST_SUITE_P(Ads, BannerTest, Bool());

TEST_F(AdManagerTest, DebuggerPausesTheGameUntilItIsClosed) {
    StartAds();
    services::Call(&services::AdMediation::ShowMediationDebugger);
    RunFrames(2);
    EXPECT_TRUE(engine->IsPaused());
    // The debugger is a card with the same close button as an ad, so the ad helper can close it.
    CloseAdAfter(0);
    EXPECT_FALSE(engine->IsPaused());
}

}  // namespace
}  // namespace brightmere::testing
