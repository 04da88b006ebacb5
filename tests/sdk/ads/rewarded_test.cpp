/*
 * Plays rewarded videos through AdManager against a scripted network and checks what the caller
 * hears, what is logged and whether the screen is held. The scenario text sets what goes wrong
 * with each load or show, such as a late display, a lost callback or a failed fill; where order,
 * repetition or identity matters, a RearrangingMediation is put in front. Most tests follow one
 * path: start, ask, let simulated time pass the limits of the show watch, close, compare. Two
 * thresholds recur: the network reports a reward after about 5 seconds of watching, and without a
 * report about 20 seconds on screen earn it.
 */
#include <fmt/format.h>

#include "sdk/ads/show_watch.h"
#include "tests/sdk/ads/ads_test.h"
#include "tests/sdk/ads/rearranging_mediation.h"

namespace brightmere::testing {
namespace {

using sdk::AdManager;
using sdk::ShowWatchLimits;
using Treatment = RearrangingMediation::Treatment;
using namespace std::literals;

using namespace rewarded;

// Adds a rearranging mediation and a log of answers by caller, for tests in which several shows
// are open at once and a plain list of results would not tell whose answer came.
class RearrangedAdsTest : public AdsTest {
public:
    struct Treated {
        std::string unit;
        std::string callback;
        Treatment treatment;
    };

    /// Starts the ads behind a mediation that passes their callbacks on as `mediation` is told, from the
    /// start as `treated` says.
    void StartRearranged(std::string_view remote, std::string_view units = {},
                         const std::vector<Treated>& treated = {}) {
        // The order matters. The SDK has to be started first, so that there is a mediation to
        // wrap; the wrapper and its treatments have to be in place before Initialize, because the
        // first fill may come in the second that follows and would otherwise pass untreated.
        StartSdkWith(remote, units);
        mediation.emplace();
        for (const auto& [unit, callback, treatment] : treated) mediation->Treat(unit, callback, treatment);
        AdManager::Initialize(config);
        RunSeconds(1);
    }

    /// Asks for a video whose caller adds what it hears to `heard`.
    bool ShowRewardedFor(std::string_view caller) {
        // The name is copied into the handler, which can run long after this call returns, and
        // more than once: a show let go by the watch may answer "not rewarded" and later
        // "rewarded".
        const bool isStarted = AdManager::ShowRewardedAd(
            std::string(caller), {}, {}, [this, caller = std::string(caller)](bool isEarned) {
                heard.push_back(fmt::format("{} {}", caller, isEarned ? "rewarded" : "not rewarded"));
            });
        RunFrames();
        return isStarted;
    }

    // Empty until StartRearranged; a test begun with StartAds must not use it.
    std::optional<RearrangingMediation> mediation;
    std::vector<std::string> heard;
};

class EveryRewardedTest : public RearrangedAdsTest, public WithParamInterface<Strategy> {};

TEST_P(EveryRewardedTest, RewardsAWatchedVideoButNotOneClosedEarly) {
    StartAds(WithFloors(GetParam().remote));
    EXPECT_EQ(UserProperty("rewarded_ad_version"), GetParam().version);
    // The two times lie on either side of the 5 seconds after which the network reports the
    // reward.
    for (const double watched : {5.1, 4.8}) {
        ASSERT_TRUE(ShowRewarded());
        EXPECT_EQ(AdOnScreen(), "REWARDED");
        CloseAdAfter(watched);
        RunSeconds(6);
    }
    EXPECT_THAT(rewards, ElementsAre(true, false));
    // A video closed early still names the reward it would have given.
    EXPECT_THAT(Events("ad_result", {"ad_result", "ad_reward"}),
                ElementsAre(R"(Success {"Broom":1})", R"(Break {"Broom":1})"));
    // Only the rewarded video counts here, while the two counters below count both shows.
    EXPECT_EQ(Preferences::GetInt("ZoltamoRewardedVideos"), 1);
    EXPECT_EQ(Preferences::GetInt("history_rewards_count_csv3"), 2);
    EXPECT_EQ(Preferences::GetInt("{0}_session_rewarded"), 2);
}

TEST_P(EveryRewardedTest, EveryMishapIsAnsweredOnce) {
    // The lists go by load, and the first load is the one that fails to fill, so the six shows use
    // entries two to seven: a reported display failure, a lost one, a lost close, two lost rewards
    // and a close 6 seconds late.
    StartAds(GetParam().remote, R"("video": {"fill": [false, true],
        "failDisplay": [false, true, true, false],
        "lose": ["", "", "displayFailed", "hidden", "reward", "reward", ""],
        "hiddenDelay": [0, 0, 0, 0, 0, 0, 6]})");
    // Nothing has filled yet. The refusal gives the "NoAd" result below, and the 2 seconds that
    // follow let the retry fill.
    EXPECT_FALSE(ShowRewarded());
    EXPECT_THAT(Calls("adMediation", "TrackEvent"), SizeIs(1));
    RunSeconds(2);

    struct Show {
        double watched;
        bool isRewarded;
    };
    // The fourth and fifth shows have lost their reward reports, so time decides: 19.9 seconds
    // earn nothing and 20.1 do.
    for (const Show show :
         {Show{0, false}, {0, false}, {5.1, true}, {19.9, false}, {20.1, true}, {5.1, true}}) {
        SCOPED_TRACE(Requests("REWARDED").size());
        rewards.clear();
        ASSERT_TRUE(ShowRewarded());
        // A video that failed to display has not paused the game, so there is nothing to close.
        if (engine->IsPaused()) CloseAdAfter(show.watched);
        // Long enough for the watch to answer for a lost callback, and for a second answer to turn
        // up if there were one.
        RunSeconds(ShowWatchLimits::AppearingSeconds + 1);
        EXPECT_THAT(rewards, ElementsAre(show.isRewarded));
        // Whatever was lost, the game must run again and the screen be free before the next show.
        EXPECT_FALSE(engine->IsPaused() || AdManager::IsAdShown());
    }
    // The close that comes after the watch has answered still counts, and rewards nobody twice.
    EXPECT_THAT(Events("ad_result", {"ad_result"}),
                ElementsAre("NoAd", "Failed", "Break", "Break", "Success"));
}

// The video appears after 31 seconds, when the watch has already told the caller that there is no
// reward. The caller hears twice, first false and then true, while the result and the impression
// are logged once.
TEST_P(EveryRewardedTest, AnAdLaterThanTheWatchStillCountsAndEarnsItsReward) {
    StartAds(GetParam().remote, R"("video": {"displayDelay": [31, 0]})");
    ASSERT_TRUE(ShowRewarded());
    RunSeconds(ShowWatchLimits::AppearingSeconds + 0.5);
    EXPECT_THAT(rewards, ElementsAre(false)) << "the game goes on without the video";
    EXPECT_FALSE(AdManager::IsAdShown());
    // Taken after the watch has answered, so it includes the reload that the watch asked for; the
    // late close must not add another.
    const size_t requests = Requests("REWARDED").size();
    // Six seconds cover what is left of the delay and still leave more than the 5 that the reward
    // takes.
    CloseAdAfter(6);
    RunSeconds(ShowWatchLimits::ClosingSeconds + 1);
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Success"));
    EXPECT_THAT(Events("ad_impression"), SizeIs(1));
    EXPECT_THAT(Requests("REWARDED"), SizeIs(requests)) << "the watch has had the unit loaded already";
    EXPECT_FALSE(AdManager::IsAdShown());

    ASSERT_TRUE(ShowRewarded()) << "the next video is unhurt";
    CloseAdAfter(5.1);
    EXPECT_THAT(rewards, ElementsAre(false, true, true));
}

TEST_P(EveryRewardedTest, LongAbsenceIsRewardedOnceAndOnlyCsv1WaitsForTheClose) {
    StartAds(GetParam().remote, R"("video": {"lose": "reward", "hiddenDelay": 2})");
    ASSERT_TRUE(ShowRewarded());
    // Moves the clock's start instead of running frames, so the 30 seconds, more than the 20 that
    // earn a reward, pass as an absence.
    host.startedAt += 30s;
    CloseAdAfter(0);
    RunSeconds(0.6);
    // The close is due after 2 seconds, so at 0.6 only the time away can have paid. The sv literal
    // makes this a comparison of text, even if the version is a plain character pointer.
    EXPECT_EQ(rewards.empty(), GetParam().version == "csv1"sv);
    RunSeconds(6);
    EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_P(EveryRewardedTest, ACloseLaterThanTheWatchStillRewardsTheTimeWatched) {
    StartAds(GetParam().remote, R"("video": {"lose": "reward", "hiddenDelay": 6})");
    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(25);
    RunSeconds(7);
    // The watch may have answered false before the late close, so only the last answer is fixed,
    // along with there being a single true.
    EXPECT_EQ(rewards.back(), true);
    EXPECT_THAT(rewards, Contains(true).Times(1));
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Break")) << "the network reported no reward";
    EXPECT_THAT(Events("reward_ad_over"), SizeIs(1));
}

TEST_P(EveryRewardedTest, PaysTheRewardAsItIsReportedAndCountsEachCallbackOnce) {
    // The treatments can wait until after the start here, since they concern callbacks of a show
    // and not of the first load.
    StartRearranged(GetParam().remote);
    for (const char* callback : {"displayed", "revenuePaid", "receivedReward", "hidden"})
        mediation->Treat("video", callback, Treatment::Repeat);
    ASSERT_TRUE(ShowRewarded());
    RunSeconds(5.5);
    EXPECT_THAT(rewards, ElementsAre(true)) << "before the close";
    CloseAdAfter(0);
    RunSeconds(1);
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_EQ(Preferences::GetInt("ZoltamoRewardedVideos"), 1);
    EXPECT_THAT(Events("ad_impression"), SizeIs(1));
    EXPECT_EQ(Preferences::GetInt("history_rewards_count_csv3"), 1);
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Success"));

    // A reward that the network reports only after the close, twice.
    mediation->Treat("video", "receivedReward", Treatment::Hold);
    // Repeat still applies to "receivedReward", so two copies are now held.
    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(6);
    RunSeconds(1);
    // The close comes without a reward and is answered with false. Release then brings both
    // copies, of which one pays and the other changes nothing.
    EXPECT_THAT(rewards, ElementsAre(true, false));
    mediation->Release();
    EXPECT_THAT(rewards, ElementsAre(true, false, true));
    EXPECT_EQ(Preferences::GetInt("ZoltamoRewardedVideos"), 2);
    // The result is settled at the close, so the reward that arrives later pays the caller but
    // leaves "Break" in place.
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Success", "Break"));
}

TEST_P(EveryRewardedTest, CountsTimeOnScreenFromTheMomentTheVideoAppears) {
    StartAds(GetParam().remote,
             R"("video": {"displayDelay": [31, 0, 0], "lose": ["reward", "reward", "reward,hidden"]})");
    ASSERT_TRUE(ShowRewarded());
    RunSeconds(31.5);
    // Over 32 seconds have passed since the request but less than 2 on screen. Counted from the
    // request, the time would pass 20 and wrongly pay.
    CloseAdAfter(1);
    RunSeconds(1);
    EXPECT_THAT(rewards, ElementsAre(false)) << "it was on screen for a second";
    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(20.5);
    EXPECT_THAT(rewards, ElementsAre(false, true)) << "a prompt video";
    RunSeconds(1);
    ASSERT_TRUE(ShowRewarded());
    // Both the reward and the close are lost, so the watch ends this show, and the 16 seconds
    // watched stay below 20.
    CloseAdAfter(16);
    RunSeconds(ShowWatchLimits::ClosingSeconds + 1);
    EXPECT_THAT(rewards, ElementsAre(false, true, false))
        << "the wait for its lost close is no time on screen";
}

TEST_P(EveryRewardedTest, AResumePaysNothingForAVideoStillOnItsWay) {
    StartAds(GetParam().remote, R"("video": {"displayDelay": 45, "failDisplay": true})");
    ASSERT_TRUE(ShowRewarded());
    RunSeconds(2);
    engine->SetInBackground(true);
    RunFrames();
    // An absence of 25 seconds would be enough for a video on screen, but this one has not
    // appeared yet.
    host.startedAt += 25s;
    engine->SetInBackground(false);
    RunSeconds(1);
    EXPECT_THAT(rewards, IsEmpty());
    // Runs past both the watch's answer and the display failure at 45 seconds. The caller hears
    // one false, and the failure is still logged.
    RunSeconds(45);
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Failed"));
}

TEST_P(EveryRewardedTest, AFreedVideoThatAppearsHoldsTheScreenWhileItIsUpAndEarnsByItsTimeThere) {
    StartAds(GetParam().remote, R"("video": {"displayDelay": 31, "lose": "reward,hidden"})");
    // With the reward report lost, 16 seconds fall short of 20 and 21 exceed it. The close is lost
    // as well, so the payment has to come from the watch.
    for (const double watched : {16.0, 21.0}) {
        SCOPED_TRACE(watched);
        rewards.clear();
        ASSERT_TRUE(ShowRewarded());
        RunSeconds(31.5);
        EXPECT_TRUE(AdManager::IsAdShown()) << "it has appeared after the watch let it go";
        CloseAdAfter(watched);
        RunSeconds(ShowWatchLimits::ClosingSeconds + 1);
        EXPECT_FALSE(AdManager::IsAdShown()) << "its close is lost, and overdue";
        // The leading false is the watch's answer from before the video appeared.
        EXPECT_EQ(rewards, (watched > 20 ? std::vector{false, true} : std::vector{false}));
    }
}

// With the fills unnamed, the two shows of one unit cannot be told apart by their ad. The
// callbacks must go to "wand", the show that is waiting, and not to "broom", which was already
// answered.
TEST_P(EveryRewardedTest, AShowThatNeverHeardFromItsNetworkTakesNoCallbackOfTheNext) {
    // Neither fill names its ad, and the first show's failure is lost.
    StartRearranged(GetParam().remote,
                    R"("video": {"failDisplay": [true, false], "lose": ["displayFailed", ""]})",
                    {{"video", "loaded", Treatment::Unname}});
    ASSERT_TRUE(ShowRewardedFor("broom"));
    RunSeconds(ShowWatchLimits::AppearingSeconds + 1);
    ASSERT_TRUE(ShowRewardedFor("wand"));
    CloseAdAfter(5.1);
    EXPECT_THAT(heard, ElementsAre("broom not rewarded", "wand rewarded"));
}

TEST_P(EveryRewardedTest, AnAbandonedShowWhoseAdAppearsAfterAllIsWatchedAndPaid) {
    // No fill names its ad. The first video appears after the watch has let it go and the player has asked
    // for, and watched, the next one; the network loses its reward.
    StartRearranged(GetParam().remote, R"("video": {"displayDelay": [40, 0], "lose": ["reward", ""]})",
                    {{"video", "loaded", Treatment::Unname}});
    ASSERT_TRUE(ShowRewardedFor("broom"));
    RunSeconds(ShowWatchLimits::AppearingSeconds + 1);
    ASSERT_TRUE(ShowRewardedFor("wand"));
    CloseAdAfter(5.1);
    // The video of "broom" is due 40 seconds after its request, which falls within this stretch,
    // when the one of "wand" has closed.
    RunSeconds(5);
    ASSERT_EQ(AdOnScreen(), "REWARDED");
    EXPECT_TRUE(AdManager::IsAdShown());
    // Over 20 seconds, because the network's report for this video is lost and only its time on
    // screen can pay.
    CloseAdAfter(25);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("broom not rewarded", "wand rewarded", "broom rewarded"));
    // "Success" belongs to "wand", which closed first. "Break" is for "broom", paid by time
    // without a report.
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre("Success", "Break"));
    EXPECT_THAT(Events("ad_impression"), SizeIs(2));
    EXPECT_FALSE(AdManager::IsAdShown());
}

// The strategies differ in how they load and choose units, but what the caller hears must agree,
// apart from the one exception for csv1 tested above.
INSTANTIATE_TEST_SUITE_P(Ads, EveryRewardedTest, Values(Csv1, Csv3, Csv7, Csv8));

/// A strategy, and whether the network reports the reward.
class LimitedShowTest : public RearrangedAdsTest, public WithParamInterface<std::tuple<Strategy, bool>> {};

// Letting a show go must not lose its caller: when the first video finally appears, it holds the
// screen and pays "video 1", although eight newer shows of the same unit have been asked for
// since.
TEST_P(LimitedShowTest, AShowGivenUpForTheLimitStillHoldsTheScreenAndEarnsAtItsClose) {
    const auto& [strategy, isRewardReported] = GetParam();
    // The first video appears long after eight more have been asked for, none of which ever appears.
    StartAds(strategy.remote, fmt::format(R"("video": {{"displayDelay": [300, 1000], "lose": ["{}", ""]}})",
                                          isRewardReported ? "" : "reward"));
    std::vector<std::string> expected;
    for (int show = 1; show <= 9; ++show) {
        const std::string caller = fmt::format("video {}", show);
        ASSERT_TRUE(ShowRewardedFor(caller));
        RunSeconds(ShowWatchLimits::AppearingSeconds + 1);
        expected.push_back(caller + " not rewarded");
    }
    // The nine waits and these 25 seconds together pass the 300 after which the first video
    // appears. The others are due 1000 seconds after their own requests, beyond the end of the
    // test.
    RunSeconds(25);
    ASSERT_EQ(AdOnScreen(), "REWARDED");
    EXPECT_TRUE(AdManager::IsAdShown()) << "the ninth show has let go of the screen";
    // 21 seconds pass both thresholds, so the caller is paid with or without the network's report.
    CloseAdAfter(21);
    RunSeconds(1);
    expected.emplace_back("video 1 rewarded");
    EXPECT_EQ(heard, expected);
    // This counter follows the network's reports and stays at 0 when time alone has paid, as the
    // result below stays "Break".
    EXPECT_EQ(Preferences::GetInt("ZoltamoRewardedVideos"), isRewardReported ? 1 : 0);
    EXPECT_THAT(Events("ad_result", {"ad_result"}), ElementsAre(isRewardReported ? "Success" : "Break"));
    EXPECT_THAT(Events("reward_ad_over"), SizeIs(1));
    EXPECT_THAT(Events("ad_impression"), SizeIs(1));
    EXPECT_FALSE(AdManager::IsAdShown());
}

INSTANTIATE_TEST_SUITE_P(Ads, LimitedShowTest, Combine(Values(Csv1, Csv3, Csv7, Csv8), Bool()));

/// A rewarded strategy, and the remote settings of the interstitials: the single unit, or the plug-in's.
class LateVideoCloseTest : public RearrangedAdsTest,
                           public WithParamInterface<std::tuple<Strategy, const char*>> {};

TEST_P(LateVideoCloseTest, LeavesTheAdOnScreenAsItWas) {
    const auto& [rewarded, interstitial] = GetParam();
    // The separator is added only when both settings have text, as a stray comma would spoil the
    // joined settings.
    StartRearranged(
        fmt::format("{}{}{}", rewarded.remote, *rewarded.remote && *interstitial ? ", " : "", interstitial));
    config->SetFrequencyCapping(60);
    mediation->Treat("video", "hidden", Treatment::Hold);
    // Leaves a video whose screen has been freed by the watch while its real close waits in the
    // mediation.
    const auto freeVideo = [this] {
        ASSERT_TRUE(ShowRewarded());
        CloseAdAfter(6);
        RunSeconds(ShowWatchLimits::ClosingSeconds + 1);
    };

    freeVideo();
    ASSERT_TRUE(ShowInterstitial());
    // The video's close arrives while the interstitial is up. Taken for the interstitial's own, it
    // would free the screen and dismiss it too early.
    mediation->Release();
    EXPECT_TRUE(AdManager::IsAdShown()) << "the interstitial is still up";
    // Counted before the close, so that the reload after it shows as an increase.
    const size_t requests = Requests("INTER").size();
    CloseAdAfter(2.5);
    RunSeconds(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Events("ad_result", {"ad_format", "ad_result"}),
                ElementsAre("REWARDED Success", "INTER Success"));
    EXPECT_GT(Requests("INTER").size(), requests) << "loaded again after its close";
    EXPECT_FALSE(ShowInterstitial()) << "its close has started the cap";

    // Release has ended the holding, so it must be asked for again. This time the late close meets
    // a second video, an ad of the same format and unit.
    mediation->Treat("video", "hidden", Treatment::Hold);
    freeVideo();
    ASSERT_TRUE(ShowRewarded());
    mediation->Release();
    EXPECT_TRUE(AdManager::IsAdShown()) << "the second video plays on";
    CloseAdAfter(5.1);
    EXPECT_FALSE(AdManager::IsAdShown());
    EXPECT_THAT(rewards, ElementsAre(true, true, true));
}

// Both ways of serving interstitials are paired with each strategy, eight cases in all, because
// either kind of ad may be on screen when the late close comes.
INSTANTIATE_TEST_SUITE_P(Ads, LateVideoCloseTest,
                         Combine(Values(Csv1, Csv3, Csv7, Csv8),
                                 Values(R"("ads_single_interstitial_test": true)", "")));

using RewardedTest = AdsTest;

TEST_F(RewardedTest, HandlerMayAskForTheNextVideo) {
    // Floors provide more than one unit, so another video can be ready while the first is still
    // closing.
    StartAds(WithFloors());
    // The second request is made from inside the first one's answer, so the first show must
    // already have let go of the screen when its handler runs.
    ASSERT_TRUE(AdManager::ShowRewardedAd("First", {}, {}, [this](bool) {
        EXPECT_TRUE(AdManager::ShowRewardedAd("Second", {}, {},
                                              [this](bool isEarned) { rewards.push_back(isEarned); }));
    }));
    CloseAdAfter(1);
    CloseAdAfter(5.1);
    EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_F(RewardedTest, HandlerMayAskForTheNextVideoWhenTheWatchAnswers) {
    StartAds({}, R"("video": {"displayDelay": [31, 0]})");
    std::vector<bool> nextStarted;
    ASSERT_TRUE(AdManager::ShowRewardedAd("First", {}, {}, [&](bool isEarned) {
        rewards.push_back(isEarned);
        // This handler runs twice, with false from the watch and then true from the late video.
        // Asking only on false keeps it to a single second request.
        if (!isEarned) nextStarted.push_back(AdManager::ShowRewardedAd("Second", {}, {}, {}));
    }));
    RunSeconds(ShowWatchLimits::AppearingSeconds + 0.5);
    EXPECT_THAT(nextStarted, ElementsAre(false)) << "the unit is loading again";
    RunSeconds(1);
    CloseAdAfter(5.1);
    EXPECT_THAT(rewards, ElementsAre(false, true)) << "the late video still earns";
}

TEST_F(RewardedTest, Csv3AimsAboveItsHistoryAndPrefersTheTopUnitOnATie) {
    // 0.03 over 10 rewards makes an average of 0.003, the history that the choice of the first
    // floor starts from.
    Preferences::SetFloat("history_rewards_revenue_csv3", 0.03f);
    Preferences::SetInt("history_rewards_count_csv3", 10);
    config->SetAmazonRewardedAdId("slot");
    StartAds(WithFloors(), R"("video": {"revenue": 0.001}, "W": {"revenue": [0.001, 0.0009]})");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ShowRewarded());
        CloseAdAfter(0);
        RunSeconds(1);
    }
    // At first both units offer 0.001 and W wins the tie. Its next fill brings 0.0009, so the
    // second show goes to "video".
    EXPECT_THAT(Events("reward_ad_trigger", {"placement_id", "cache"}), ElementsAre("W 2", "video 2"));
    // Each unit is loaded once at the start and once more after its own show.
    EXPECT_THAT(Requests("REWARDED"), ElementsAre("video 0-0", "W 0-1", "W 0-1", "video 0-0"));
    EXPECT_THAT(Calls("headerBidding", "RequestBid"), SizeIs(2)) << "once for each unit";
}

TEST_F(RewardedTest, Csv7ClimbsInStridesUntilItsCacheIsFull) {
    StartAds(WithFloors(R"("rewarded_ad_cs_config": 7, "rewarded_ad_request_step": 2)"),
             R"("*": {"revenue": 0.002}, "video": {"revenue": 0.0008})");
    RunSeconds(2);
    EXPECT_THAT(Requests("REWARDED"), ElementsAre("video 0_0", "X 0_1", "V 0_2", "W 0_3"));
    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(0);
    // The floors X, V and W all bring 0.002 against 0.0008 for "video", and the one shown is X,
    // the first of them to be requested. Its show leaves three of the four ready.
    EXPECT_THAT(Events("reward_ad_trigger", {"placement_id", "cache"}), ElementsAre("X 4"));
    EXPECT_THAT(Requests("REWARDED"), SizeIs(4)) << "three ready units need no refill";
}

TEST_F(RewardedTest, Csv7RefillsAndFallsBackWhenFloorsFail) {
    StartAds(WithFloors(R"("rewarded_ad_cs_config": 7, "rewarded_ad_request_step": -3)"),
             R"("*": {"fill": false}, "video": {"fill": true, "revenue": 0.004})");
    RunSeconds(2);
    // Only "video" fills, so the floors W and X keep being tried in turn, and the next attempt
    // half a second later is X again.
    EXPECT_THAT(Requests("REWARDED"), ElementsAre("video 0_0", "W 0_1", "X 1_0", "W 2_0"));
    RunSeconds(0.5);
    EXPECT_EQ(Requests("REWARDED").back(), "X 1_0");
}

TEST_F(RewardedTest, Csv8PassesOverFloorsAndTakesItsLimitFromThePlayersLayer) {
    Preferences::SetString("rewarded_session_count", "9-5-0");
    StartAds(
        WithFloors(R"("rewarded_ad_cs_config": 8, "rewarded_ad_request_step": 2, "rewarded_ad_user_layer": [
        {"session_count": 1, "min_threshold": 1, "cache_size": 6}, {"session_count": 2, "min_threshold": 5, "max_threshold": 5, "cache_size": 2}])"),
        R"("video": {"revenue": 0.0004})");
    RunSeconds(2);
    // Two requests fit the second layer, whose cache_size is 2; the first would have allowed 6.
    // The start also appends a 0 to the stored session counts.
    EXPECT_THAT(Requests("REWARDED"), ElementsAre("video 0_0", "Y 0_1"));
    EXPECT_EQ(Preferences::GetString("rewarded_session_count"), "9-5-0-0");
}

TEST_F(RewardedTest, Csv8ShowsAnUnreportedTopUnitOnlyWhenThereIsNoOther) {
    // W fills but its "loaded" is lost, so it can be shown without the strategy having heard of
    // the fill. The base unit fills once only, which leaves W alone for the second show.
    StartAds(WithFloors(Csv8.remote), R"("video": {"fill": [true, false]}, "W": {"lose": "loaded"})");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ShowRewarded());
        CloseAdAfter(0);
    }
    EXPECT_THAT(Events("reward_ad_show", {"placement_id"}), ElementsAre("video", "W"));
    // Two videos were shown, but "ad_show" is logged for just one of them, as the fill of W was
    // never reported.
    EXPECT_THAT(Events("ad_show"), SizeIs(1));
}

}  // namespace
}  // namespace brightmere::testing
