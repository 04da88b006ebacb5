/*
 * Plays interstitials through four loading strategies: first the rules that all of them share,
 * then late, lost, repeated or held callbacks, and at the end the exact order of requests. A show
 * has a request key, and the tests follow it from the show event to the impression and the result.
 * Where callbacks are rearranged, the rearranging objects are created between StartSdkWith and
 * AdManager::Initialize, so they are in place before loading begins.
 */
#include <fmt/format.h>

#include "engine/runtime/time.h"
#include "sdk/ads/show_watch.h"
#include "tests/sdk/ads/ads_test.h"
#include "tests/sdk/ads/rearranging_mediation.h"
#include "tests/sdk/ads/rearranging_plugin.h"

namespace brightmere::testing {
namespace {

using sdk::AdManager;
using namespace std::chrono_literals;

constexpr Strategy Csv1{"csv1", R"("ads_single_interstitial_test": true)"};
// No setting is needed: this is the strategy that a plain StartAds() gets.
constexpr Strategy Csv7{"csv7", ""};
constexpr Strategy Csv7_2{"csv7.2", R"("interstitial_logic_config": 2)"};
constexpr Strategy Csv7_3{"csv7.3", R"("interstitial_logic_config": 3)"};

class EveryInterstitialTest : public AdsTest, public WithParamInterface<Strategy> {};

TEST_P(EveryInterstitialTest, CountsEachCallbackOfAnAdOnce) {
    config->SetFrequencyCapping(180);
    StartSdkWith(WithFloors(GetParam().remote));
    RearrangingPlugin plugin;
    RearrangingMediation mediation;
    for (const char* callback : {"displayed", "revenuePaid", "hidden"}) {
        // csv1 shows through the mediation and the csv7 family through the plug-in, so both are
        // set to repeat and one body serves all four strategies.
        plugin.Treat("*", callback, RearrangingPlugin::Treatment::Repeat);
        mediation.Treat("inter", callback, RearrangingMediation::Treatment::Repeat);
    }
    AdManager::Initialize(config);
    RunSeconds(1);

    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(2);
    RunSeconds(1);
    EXPECT_FALSE(AdManager::IsAdShown());
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Events("ad_impression"), SizeIs(1));
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Success"));
}

TEST_P(EveryInterstitialTest, LoadsShowsAndAnswersOnce) {
    config->SetFrequencyCapping(180);
    StartAds(WithFloors(GetParam().remote));
    EXPECT_EQ(UserProperty("interstitial_ad_version"), GetParam().version);
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_TRUE(engine->IsPaused() && AdManager::IsAdShown());

    // This tap comes too early and does nothing; the second, about 0.6 seconds later, closes the
    // card.
    CloseAdAfter(1.5);
    EXPECT_EQ(AdOnScreen(), "INTER") << "it cannot be closed yet";
    CloseAdAfter(0.5);
    EXPECT_FALSE(engine->IsPaused() || AdManager::IsAdShown());
    RunSeconds(6);
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Events("ad_result", {"ad_result", "ad_placement"}), ElementsAre("Success LevelEnd"));
    EXPECT_THAT(Events("interstitial_ad_show", {"request_key"}), ElementsAre(SizeIs(32)));
    EXPECT_EQ(Events("interstitial_ad_impression", {"request_key"}),
              Events("interstitial_ad_show", {"request_key"}));
    EXPECT_THAT(Events("cached_ad_show_fail"), IsEmpty());
    EXPECT_FALSE(ShowInterstitial()) << "capped";

    const size_t requests = Requests("INTER").size();
    RunSeconds(5);
    EXPECT_THAT(Requests("INTER"), SizeIs(requests)) << "a full cache rests";
}

TEST_P(EveryInterstitialTest, ReportsAShowThatTheResumeClosedInItsOwnWay) {
    // The hidden callback follows the close by a second, and by then the resume has already closed
    // the show.
    StartAds(WithFloors(GetParam().remote), R"("*": {"hiddenDelay": 1})");
    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(2);
    RunSeconds(2);
    const std::string key = Events("interstitial_ad_show", {"request_key"}).at(0);
    // The empty list for csv1 means no ad_result at all, not a result with an empty key.
    const std::map<std::string, Texts> keysOfResults{
        {"csv1", {}}, {"csv7", {key}}, {"csv7.2", {key}}, {"csv7.3", {key}}};
    EXPECT_EQ(Events("ad_result", {"request_key"}), keysOfResults.at(GetParam().version));
}

INSTANTIATE_TEST_SUITE_P(Ads, EveryInterstitialTest, Values(Csv1, Csv7, Csv7_2, Csv7_3));

class InterstitialMishapTest : public AdsTest,
                               public WithParamInterface<std::tuple<Strategy, const char*>> {};

TEST_P(InterstitialMishapTest, AnswersOnceAndLeavesTheGameRunning) {
    const auto& [strategy, mishap] = GetParam();
    StartAds(WithFloors(strategy.remote), fmt::format(R"("*": {{{}}})", mishap));
    ASSERT_TRUE(ShowInterstitial());
    // A failed display leaves no card, and CloseAdAfter would then fail its assertion.
    if (engine->IsPaused()) CloseAdAfter(2);
    RunSeconds(sdk::ShowWatchLimits::AppearingSeconds + 1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(engine->IsPaused() || AdManager::IsAdShown());
    EXPECT_TRUE(ShowInterstitial());
}

// Four strategies times four mishaps: a display failure that arrives garbled, one that is lost, a
// show that loses its display, revenue and close callbacks, and a close that is told a second
// late.
INSTANTIATE_TEST_SUITE_P(Ads, InterstitialMishapTest,
                         Combine(Values(Csv1, Csv7, Csv7_2, Csv7_3),
                                 Values(R"("failDisplay": true, "garble": "displayFailed")",
                                        R"("failDisplay": true, "lose": "displayFailed")",
                                        R"("lose": "displayed,revenuePaid,hidden")", R"("hiddenDelay": 1)")));

/// The strategies that show through the ads plug-in.
class PluginInterstitialTest : public AdsTest, public WithParamInterface<Strategy> {
public:
    /// Each show's request key, as its show event has it.
    Texts ShowKeys() const { return Events("interstitial_ad_show", {"request_key"}); }
};

TEST_P(PluginInterstitialTest, ARevenueAfterTheCloseCountsForItsShowAndHoldsNothing) {
    config->SetFrequencyCapping(180);
    StartSdkWith(WithFloors(GetParam().remote));
    RearrangingPlugin plugin;
    plugin.Treat("*", "revenuePaid", RearrangingPlugin::Treatment::Hold);
    AdManager::Initialize(config);
    RunSeconds(1);

    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(2);
    plugin.Release();
    RunFrames();
    EXPECT_FALSE(AdManager::IsAdShown());
    EXPECT_EQ(Events("interstitial_ad_impression", {"request_key"}), ShowKeys());

    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(6);
    RunSeconds(1);
    EXPECT_THAT(Events("ad_result", {"ad_format", "ad_result"}),
                ElementsAre("INTER Success", "REWARDED Success"));
    // This is about 181 seconds after the interstitial's close but 175 after the rewarded ad's, so
    // a cap of 180 restarted by the rewarded ad would refuse the show.
    host.startedAt += 174s;
    EXPECT_TRUE(ShowInterstitial()) << "the cap counts from the interstitial's close alone";
}

TEST_P(PluginInterstitialTest, ATripAwayBeforeTheAdAppearsLeavesItToItsOwnCallbacks) {
    StartAds(WithFloors(GetParam().remote), R"("*": {"displayDelay": 6})");
    for (int show = 0; show < 2; ++show) {
        ASSERT_TRUE(ShowInterstitial());
        if (show == 1) {
            // The ad needs six seconds and the trip ends after about 2.6, so the resume comes
            // while no card is up. It must not count as the ad's close, or the show would have its
            // result before it appeared.
            engine->SetInBackground(true);
            RunSeconds(2);
            engine->SetInBackground(false);
        }
        RunSeconds(6);
        ASSERT_EQ(AdOnScreen(), "INTER");
        CloseAdAfter(2);
        RunSeconds(1);
    }
    EXPECT_EQ(dismissals, 2);
    EXPECT_FALSE(AdManager::IsAdShown());
    EXPECT_THAT(ShowKeys(), SizeIs(2));
    EXPECT_EQ(Events("ad_result", {"request_key"}), ShowKeys()) << "each ad's one result, under its key";
    EXPECT_EQ(Events("interstitial_ad_impression", {"request_key"}), ShowKeys());
}

TEST_P(PluginInterstitialTest, TheCheckAfterOneResumeLeavesTheNextShowToItsOwnClose) {
    StartSdkWith(WithFloors(GetParam().remote));
    RearrangingPlugin plugin;
    plugin.Treat("*", "hidden", RearrangingPlugin::Treatment::Hold);
    AdManager::Initialize(config);
    RunSeconds(1);
    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(2);
    // The first show ends through its own callback within these few frames, while the check posted
    // by its resume is still waiting.
    plugin.Release();
    RunFrames(3);
    ASSERT_EQ(dismissals, 1);

    // The second show begins before the check that the first one's resume has posted.
    plugin.Treat("*", "hidden", RearrangingPlugin::Treatment::Hold);
    // Called directly and with no delay, since the helper would play 0.6 seconds and let that
    // check run first.
    ASSERT_TRUE(AdManager::ShowInterstitial("LevelEnd", {}, [this] { ++dismissals; }, 0));
    RunFrames(3);
    ASSERT_EQ(AdOnScreen(), "INTER");
    CloseAdAfter(2);
    // Past the first resume's check, and within the half second that the second one's close is given.
    RunSeconds(0.35);
    EXPECT_EQ(dismissals, 1) << "its close may still come by itself";
    plugin.Release();
    RunSeconds(1);
    EXPECT_EQ(dismissals, 2);
    EXPECT_FALSE(AdManager::IsAdShown());
    EXPECT_EQ(Events("ad_result", {"request_key"}), ShowKeys());
}

INSTANTIATE_TEST_SUITE_P(Ads, PluginInterstitialTest, Values(Csv7, Csv7_2, Csv7_3),
                         [](const TestParamInfo<Strategy>& strategy) {
                             std::string name = strategy.param.version;
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so "csv7.2" becomes "csv72".
                             std::erase(name, '.');
                             return name;
                         });

/// Two csv7 shows, the first of which the watchdog lets go before its ad appears.
struct LetGoCase {
    const char* name;
    const char* units;
    /// Callers answered while a card is up.
    int dismissalsWhileUp;
    /// Each result, with the number of the show whose key it has.
    std::vector<std::pair<std::string, size_t>> results;
};

class LetGoInterstitialTest : public AdsTest, public WithParamInterface<LetGoCase> {};

TEST_P(LetGoInterstitialTest, CountsWhatThePluginTellsLateForItsOwnShowAndLeavesTheOtherAlone) {
    StartAds(Csv7.remote, GetParam().units);
    ASSERT_TRUE(ShowInterstitial());
    // With the helper's 0.6 this makes 1.6 seconds, while the first ad needs two or three. Its
    // caller has been answered, but its ad is still to come.
    RunSeconds(1);
    EXPECT_EQ(dismissals, 1) << "the watchdog has let the caller go";
    ASSERT_TRUE(ShowInterstitial());
    RunSeconds(2);
    ASSERT_EQ(AdOnScreen(), "INTER");
    EXPECT_TRUE(AdManager::IsAdShown()) << "whichever show's card it is";
    // In the first case the card belongs to the second show, whose caller still waits. In the
    // second case the display failure has answered that caller too, and the card is the first
    // show's.
    EXPECT_EQ(dismissals, GetParam().dismissalsWhileUp);
    CloseAdAfter(2);
    RunSeconds(1);
    EXPECT_EQ(dismissals, 2);
    EXPECT_FALSE(AdManager::IsAdShown());

    const Texts keys = Events("interstitial_ad_show", {"request_key"});
    ASSERT_THAT(keys, SizeIs(2));
    Texts results;
    for (const auto& [result, show] : GetParam().results) results.push_back(result + " " + keys.at(show));
    EXPECT_EQ(Events("ad_result", {"ad_result", "request_key"}), results)
        << "each show's result under its own key";
}

// In the first case the slow ad arrives while the other card is up, so Failed under key 0 comes
// before Success under key 1. In the second case the other ad fails at once, and the slow one
// later finds the screen free.
INSTANTIATE_TEST_SUITE_P(
    Ads, LetGoInterstitialTest,
    Values(LetGoCase{"TheFirstAdComesWhileTheSecondIsUpAndCannotBeShown",
                     R"("inter": {"displayDelay": [2, 0, 0], "revenue": [0.002, 0.001, 0.001]})",
                     1,
                     {{"Failed", 0}, {"Success", 1}}},
           LetGoCase{"TheFirstAdComesAfterTheSecondHasFailed",
                     R"("inter": {"displayDelay": [3, 0, 0], "failDisplay": [false, true, false]})",
                     2,
                     {{"Failed", 1}, {"Success", 0}}}),
    [](const TestParamInfo<LetGoCase>& letGo) { return std::string(letGo.param.name); });

using InterstitialTest = AdsTest;

TEST_F(InterstitialTest, Csv1LeavesAnAdOnItsWayToItsOwnCallbacks) {
    config->SetFrequencyCapping(180);
    // It appears after the watch has let it go, and its "displayed" is lost.
    StartAds(Csv1.remote, R"("inter": {"displayDelay": 31, "lose": "displayed"})");
    ASSERT_TRUE(ShowInterstitial());
    RunSeconds(0.2);
    engine->SetInBackground(true);
    RunFrames();
    engine->SetInBackground(false);
    RunFrames();
    EXPECT_EQ(dismissals, 0) << "a resume closes only what has been on screen";
    RunSeconds(sdk::ShowWatchLimits::AppearingSeconds);
    EXPECT_EQ(dismissals, 1) << "the watch lets the game go on";

    RunSeconds(1);
    ASSERT_EQ(AdOnScreen(), "INTER");
    CloseAdAfter(2);
    RunSeconds(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Events("interstitial_ad_impression"), SizeIs(1));
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Success"));
    EXPECT_THAT(Requests("INTER"), SizeIs(2)) << "one reload";
    // The close is now about 179.1 seconds back, just inside the cap of 180. Counted from the
    // moment the watch let go, about three seconds earlier, the cap would have run out.
    host.startedAt += 178s;
    EXPECT_FALSE(ShowInterstitial()) << "the cap counts from the ad's own close";
}

TEST_F(InterstitialTest, Csv1BidsOnceAndBacksOff) {
    config->SetAmazonInterstitialAdId("slot");
    StartAds(Csv1.remote, R"("inter": {"fill": false, "delay": 0})", R"("headerBidding": {"fail": true})");
    // StartAds has already played one second of the first pause. Each round looks about half a
    // second before the next request is due and again about a second after it, so requests fall at
    // about 0, 2, 6, 14, 30, 62 and 126 seconds, and the pause stops growing at 64.
    for (size_t requests = 1; const int pause : {2, 4, 8, 16, 32, 64, 64}) {
        EXPECT_THAT(Requests("INTER"), SizeIs(requests++));
        RunSeconds(pause - 1.5);
        EXPECT_THAT(Requests("INTER"), SizeIs(requests - 1));
        RunSeconds(1.53);
    }
    EXPECT_THAT(Calls("adMediation", "SetLocalExtraParameter"), ElementsAre(HasSubstr("amazon_ad_error")));
}

TEST_F(InterstitialTest, Csv7ClimbsToTheTopAndShowsTheBestAd) {
    // A floor is a price per thousand shows and a revenue the pay for one, so 0.002 compares as 2.
    // C at 2 is no step up, so B at 5 comes next; B's 0.006 counts as 6 and leads to A at 10. No
    // floor lies above that, and a second round begins at A.
    StartAds(WithFloors(),
             R"("inter": {"revenue": 0.002}, "B": {"revenue": 0.006}, "A": {"revenue": [0.012, 0.011]})");
    RunSeconds(2);
    EXPECT_THAT(Requests("INTER"), ElementsAre("inter_ 0_0", "B_ 0_1", "A_ 0_2", "A_ 1_0"));
    EXPECT_THAT(Events("winner_result", {"cache_size"}), ElementsAre("3", "1"));
    EXPECT_FLOAT_EQ(Preferences::GetFloat("history_max_INTER_revenue_0"), 0.006f);

    ASSERT_TRUE(ShowInterstitial());
    EXPECT_THAT(Events("ad_show", {"ad_unit_id", "request_type"}), ElementsAre("A 0_2"));
    EXPECT_THAT(Events("interstitial_ad_trigger", {"cache"}), ElementsAre("4"));
}

TEST_F(InterstitialTest, Csv7StartsFromItsHistoryAndFallsBackOnTheBaseUnit) {
    // A stored 0.004 counts as 4, and the highest floor below it is C at 2, so loading starts
    // there. C has no ad, which is why the base unit follows.
    Preferences::SetFloat("history_max_INTER_revenue_2", 0.004f);
    StartAds(WithFloors(), R"("C": {"fill": false}, "inter": {"garble": ["loaded", ""], "revenue": 0})");
    EXPECT_THAT(Requests("INTER"), ElementsAre("C_ 1_0", "inter_ 2_0"));
    RunSeconds(2.5);
    EXPECT_THAT(Requests("INTER"), ElementsAre(_, _, "C_ 1_0", "inter_ 2_0", "C_ 1_0"))
        << "a fill that pays nothing does not climb";
}

TEST_F(InterstitialTest, Csv7GivesUpALoadThatIsNeverAnswered) {
    StartAds({}, R"("inter": {"fill": [false, true], "lose": "loadFailed"})");
    sdk::ZoltamoSdk::SetDebugMode(false);
    host.startedAt += 598s;
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(Events("ad_request_failed"), IsEmpty());
    // The load was about 599 seconds old above and is 601 now. A refused show plays no time, so it
    // is the show call itself that finds the load overdue and gives it up.
    host.startedAt += 2s;
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(Events("loading_task_timeout", {"ad_unit_id"}), ElementsAre("inter"));
    RunSeconds(4);
    EXPECT_THAT(Events("winner_result"), SizeIs(3)) << "without floors three ads are cached";
    EXPECT_TRUE(ShowInterstitial());
}

TEST_F(InterstitialTest, Csv7ReplacesAdsThatAreOlderThanHalfAnHour) {
    StartAds();
    Time::SetTimeScale(300);
    host.startedAt += 29min;
    RunSeconds(1.5);
    EXPECT_THAT(Calls("adsPlugin", "destroyInterstitial"), IsEmpty());
    // An ad's age follows the host's clock. At 29 minutes nothing is destroyed; one more minute
    // takes all three ads past the limit, and their replacements make six requests.
    host.startedAt += 1min;
    RunSeconds(2);
    EXPECT_THAT(Calls("adsPlugin", "destroyInterstitial"), SizeIs(3));
    EXPECT_THAT(Requests("INTER"), SizeIs(6));
}

TEST_F(InterstitialTest, Csv7_2StartsItsWaterfallFromTheLane) {
    // Requests marked 10-0 are the lane's, the others the waterfall's. The lane's 0.003 counts as
    // 3, so the waterfall starts at C; after B has paid 0.006, the next round starts at B.
    StartAds(
        WithFloors(Csv7_2.remote),
        R"("inter": {"revenue": 0.003}, "C": {"fill": false}, "B": {"revenue": 0.006}, "A": {"fill": false})");
    RunSeconds(2);
    EXPECT_THAT(Requests("INTER"),
                ElementsAre("inter 10-0", "inter 10-0", "C_ 1_0", "inter 10-0", "B_ 1_1", "A_ 1_2"));
    RunSeconds(5);
    EXPECT_THAT(Requests("INTER"), ElementsAre(_, _, _, _, _, _, "B_ 1_0", "A_ 1_1"));
    EXPECT_FLOAT_EQ(Preferences::GetFloat("history_max_INTER_revenue_2_df"), 0.003f);
    ASSERT_TRUE(ShowInterstitial());
    // Three ads from the lane and two of B make five, and B pays best.
    EXPECT_THAT(Events("interstitial_ad_trigger", {"placement_id", "cache", "ad_load_state"}),
                ElementsAre("B 5 Stop"));
}

TEST_F(InterstitialTest, Csv7_2AsksAgainForTheBaseUnitWhileItsLaneIsStillLoading) {
    Preferences::SetFloat("history_max_INTER_revenue_0", 0.004f);
    // The lane's answer takes three seconds, so its first request is still open when C fails to
    // display. The lane then asks a second time without waiting, and both requests fill in the
    // end.
    StartAds(WithFloors(Csv7_2.remote),
             R"("inter": {"delay": 3}, "B": {"fill": false}, "C": {"failDisplay": true})");
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_THAT(Requests("INTER"), ElementsAre("C_ 1_0", "inter 10-0", "B_ 1_1", "C_ 1_0", "inter 10-0"))
        << "the failed display steps the lane, whose first request is unanswered";
    EXPECT_EQ(dismissals, 1);
    RunSeconds(3);
    EXPECT_THAT(Events("ad_filled", {"request_type"}), Contains("10-0").Times(2));
}

TEST_F(InterstitialTest, Csv7_3WaitsThenOpensItsLaneAfterAFailedClimb) {
    // The base unit has no ad at first, so the first show reports Wait. Its second answer counts
    // as 3 and leads up to B, which has no ad either, so the next round starts lower, at C.
    StartAds(
        WithFloors(Csv7_3.remote),
        R"("inter": {"fill": [false, true], "revenue": 0.003, "network": "JollytapAds"}, "B": {"fill": false})");
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_THAT(Events("ad_result", {"ad_load_state"}), ElementsAre("Wait"));
    RunSeconds(8);
    EXPECT_THAT(Requests("INTER"), ElementsAre("inter_ 0_0", "inter_ 0_0", "B_ 0_1", "C_ 1_0", "B_ 1_1"));

    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(2);
    EXPECT_THAT(Requests("INTER"), ElementsAre(_, _, _, _, _, "C_ 1_0", "inter 10-0"));
    EXPECT_THAT(Events("ad_impression"), IsEmpty());
    EXPECT_THAT(Events("winner_result"), IsEmpty());
}

TEST_F(InterstitialTest, Csv7_3LeavesOutTheHouseRevenueOfAShowThatWasLetGo) {
    StartSdkWith(WithFloors(Csv7_3.remote), R"("A": {"network": ["JollytapAds", "LocalAds"]})");
    RearrangingPlugin plugin;
    for (const char* callback : {"displayed", "revenuePaid", "hidden"})
        plugin.Treat("*", callback, RearrangingPlugin::Treatment::Hold);
    AdManager::Initialize(config);
    RunSeconds(1);
    ASSERT_TRUE(ShowInterstitial());
    CloseAdAfter(2);
    RunSeconds(1);
    ASSERT_EQ(dismissals, 1) << "the watchdog has let the caller go";

    ASSERT_TRUE(ShowInterstitial());
    // Frees the first show's callbacks while the second show is under way. The first ad was the
    // house network's, so its revenue is left out, but its result still goes under its own key.
    plugin.Release();
    CloseAdAfter(2);
    RunSeconds(1);
    EXPECT_THAT(Events("ad_impression", {"ad_source"}), ElementsAre("LocalAds"));
    EXPECT_EQ(Events("ad_result", {"request_key"}), Events("interstitial_ad_show", {"request_key"}));
}

TEST_F(InterstitialTest, Csv7_3ShortensItsStoredHistoryWithTheRemoteSize) {
    const auto key = [](int index) { return fmt::format("history_max_INTER_revenue_{}", index); };
    for (int i = 0; i < 5; ++i) Preferences::SetFloat(key(i), 0.02f + static_cast<float>(i));
    StartAds(WithFloors(R"("interstitial_logic_config": 3, "history_ad_cache_size": 5)"),
             R"("A": {"delay": 4, "revenue": 0.011})");
    // A's answer takes four seconds and arrives after this change, so the new size of 2 already
    // applies when its revenue is stored. Of the stored 0.02 to 4.02 and the new 0.011, the last
    // two stay, and the keys from 2 on are removed.
    WriteServiceFile("remote_config.json", R"({"history_ad_cache_size": 2})");
    RunSeconds(4);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(key(0)), 4.02f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(key(1)), 0.011f);
    EXPECT_FALSE(Preferences::HasKey(key(2)) || Preferences::HasKey(key(4)));
}

}  // namespace
}  // namespace brightmere::testing
