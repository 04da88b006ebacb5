// Loads whose answer is lost, or late.
#include "sdk/ads/load_watch.h"

#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "tests/sdk/ads/ads_test.h"
#include "tests/sdk/ads/rearranging_mediation.h"

namespace brightmere::testing {
namespace {

using sdk::AdManager;
using sdk::LoadWatch;
using Treatment = RearrangingMediation::Treatment;

using namespace rewarded;

class LoadWatchTest : public AdsTest {
public:
    /// Until a video is ready, for a little longer than a load may wait.
    bool AwaitVideo() {
        for (int second = 0; second < static_cast<int>(LoadWatch::AnswerSeconds) + 5; ++second) {
            if (AdManager::IsRewardAdReady()) return true;
            RunSeconds(1);
        }
        return AdManager::IsRewardAdReady();
    }

    /// Asks for a video as soon as one is ready, and watches it long enough for its reward, `count` times.
    void WatchVideos(int count) {
        for (int video = 0; video < count; ++video) {
            SCOPED_TRACE(fmt::format("video {}", video));
            ASSERT_TRUE(AwaitVideo());
            ASSERT_TRUE(ShowRewarded());
            CloseAdAfter(5.1);
        }
    }

    /// The request keys of the events of that name and format.
    Texts Keys(std::string_view name, std::string_view format) const {
        Texts keys;
        for (const std::string& event : Events(name, {"ad_format", "request_key"})) {
            if (event.starts_with(format)) keys.push_back(event.substr(format.size() + 1));
        }
        return keys;
    }

    /// The failures of loads that had no answer in time.
    Texts TimedOut(std::string_view format) const {
        Texts timedOut;
        for (const std::string& failure :
             Events("ad_request_failed", {"ad_format", "request_key", "fail_reason"})) {
            if (failure.starts_with(format) && failure.find("No answer") != std::string::npos)
                timedOut.push_back(failure.substr(format.size() + 1, 32));
        }
        return timedOut;
    }

    /// The request key and the request type of each event of that name.
    std::vector<std::pair<std::string, std::string>> KeysAndTypes(std::string_view name) const {
        const Texts keys = Events(name, {"request_key"});
        const Texts types = Events(name, {"request_type"});
        std::vector<std::pair<std::string, std::string>> pairs;
        for (size_t i = 0; i < keys.size(); ++i) pairs.emplace_back(keys[i], types[i]);
        return pairs;
    }

    /// Every fill and failure answers a request of its own, which no other fill or failure answers, and
    /// carries that request's type.
    void ExpectOneOutcomeForEachRequest() const {
        // The type of each request, and how many outcomes it has had.
        std::map<std::string, std::pair<std::string, int>> requests;
        for (const auto& [key, type] : KeysAndTypes("ad_request")) requests[key] = {type, 0};
        for (const std::string_view name : {"ad_filled", "ad_request_failed"}) {
            for (const auto& [key, type] : KeysAndTypes(name)) {
                ASSERT_TRUE(requests.contains(key)) << name << " of no request";
                auto& [requestType, outcomes] = requests[key];
                EXPECT_EQ(++outcomes, 1) << "a request with two outcomes";
                EXPECT_EQ(type, requestType) << name << " with another request's type";
            }
        }
    }
};

/// A rewarded strategy, and the callback that the first load of its unit never sends.
class LostLoadAnswerTest : public LoadWatchTest,
                           public WithParamInterface<std::tuple<Strategy, const char*>> {};

TEST_P(LostLoadAnswerTest, CountsAsAFailureAfterAMinuteAndVideosFollow) {
    const auto& [strategy, lost] = GetParam();
    StartAds(strategy.remote, fmt::format(R"("video": {{"fill": [{}, true], "lose": ["{}", ""]}})",
                                          std::string_view(lost) == "loaded", lost));
    const Texts firstRequest = Keys("ad_request", "REWARDED");
    ASSERT_THAT(firstRequest, SizeIs(1));
    RunSeconds(LoadWatch::AnswerSeconds - 2);
    EXPECT_THAT(TimedOut("REWARDED"), IsEmpty());
    RunSeconds(2);
    EXPECT_EQ(TimedOut("REWARDED"), firstRequest);

    WatchVideos(5);
    EXPECT_THAT(rewards, ElementsAre(true, true, true, true, true));
    ExpectOneOutcomeForEachRequest();
}

INSTANTIATE_TEST_SUITE_P(Ads, LostLoadAnswerTest,
                         Combine(Values(Csv1, Csv3, Csv7, Csv8), Values("loaded", "loadFailed")));

class EveryRewardedLoadTest : public LoadWatchTest, public WithParamInterface<Strategy> {
public:
    void StartHeld(std::string_view units, const std::string& callback) {
        StartSdkWith(GetParam().remote, units);
        mediation.emplace();
        mediation->Treat("video", callback, Treatment::Hold);
        AdManager::Initialize(config);
        RunSeconds(1);
    }

    std::optional<RearrangingMediation> mediation;
};

TEST_P(EveryRewardedLoadTest, AFillAfterTheRetryHasBegunIsTheRetrysAndServesTheVideo) {
    StartAds(GetParam().remote, R"("video": {"delay": [70, 0.3]})");
    RunSeconds(LoadWatch::AnswerSeconds + 3);
    EXPECT_THAT(TimedOut("REWARDED"), SizeIs(1));
    const Texts requests = Keys("ad_request", "REWARDED");
    ASSERT_THAT(requests, SizeIs(2)) << "retried";
    EXPECT_FALSE(AdManager::IsRewardAdReady());

    RunSeconds(10);
    EXPECT_THAT(Keys("ad_filled", "REWARDED"), ElementsAre(requests.back()));
    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(5.1);
    WatchVideos(1);
    EXPECT_THAT(rewards, ElementsAre(true, true));
    ExpectOneOutcomeForEachRequest();
}

TEST_P(EveryRewardedLoadTest, AFillOfALoadGivenUpWithNoneSinceIsThatLoadsFill) {
    StartHeld({}, "loaded");
    RunSeconds(LoadWatch::AnswerSeconds + 3);
    const Texts requests = Keys("ad_request", "REWARDED");
    EXPECT_EQ(TimedOut("REWARDED"), requests);
    ASSERT_THAT(requests, SizeIs(1)) << "the ad is there, so nothing is retried";
    mediation->Release();
    EXPECT_THAT(Keys("ad_filled", "REWARDED"), ElementsAre(requests[0]));

    ASSERT_TRUE(ShowRewarded());
    EXPECT_THAT(Events("ad_show", {"ad_unit_id"}), ElementsAre("video")) << "the fill's record is known";
    CloseAdAfter(5.1);
    WatchVideos(2);
    EXPECT_THAT(rewards, ElementsAre(true, true, true));
}

TEST_P(EveryRewardedLoadTest, AFailureAfterTheRetryHasBegunKeepsOneChainOfRetries) {
    StartHeld(R"("video": {"fill": false, "delay": 0})", "loadFailed");
    RunSeconds(LoadWatch::AnswerSeconds + 3);
    ASSERT_THAT(Requests("REWARDED"), SizeIs(2));
    // The two failures that come now are the given-up load's and its retry's, which cannot be told apart.
    mediation->Release();
    double sinceFailure = 0;
    for (const int pause : {4, 8, 16}) {
        const size_t requests = Requests("REWARDED").size();
        RunSeconds(pause - sinceFailure - 0.5);
        EXPECT_THAT(Requests("REWARDED"), SizeIs(requests));
        RunSeconds(1);
        EXPECT_THAT(Requests("REWARDED"), SizeIs(requests + 1));
        sinceFailure = 0.5;
    }
    ExpectOneOutcomeForEachRequest();
}

INSTANTIATE_TEST_SUITE_P(Ads, EveryRewardedLoadTest, Values(Csv1, Csv3, Csv7, Csv8));

/// A strategy with floors, and whether the floors fill.
class FloorLoadTest : public LoadWatchTest, public WithParamInterface<std::tuple<Strategy, bool>> {};

TEST_P(FloorLoadTest, AnswersOfLoadsThatOverlapCountEachUnderItsOwnRequest) {
    const auto& [strategy, floorsFill] = GetParam();
    // The base unit's next load begins while a floor's is still on its way.
    StartAds(WithFloors(strategy.remote),
             fmt::format(R"("*": {{"delay": 8, "fill": {}}}, "video": {{"delay": [0.3, 5], "fill": true}})",
                         floorsFill));
    WatchVideos(3);
    RunSeconds(10);
    ExpectOneOutcomeForEachRequest();
}

INSTANTIATE_TEST_SUITE_P(Ads, FloorLoadTest, Combine(Values(Csv3, Csv7, Csv8), Bool()));

/// The single-unit formats: whether it is the interstitial, else the app-open ad.
class SingleUnitLoadTest : public LoadWatchTest, public WithParamInterface<bool> {
public:
    std::string_view Format() const { return GetParam() ? "INTER" : "APPOPEN"; }

    /// `unitSettings` are the members of the unit's object in the scenario.
    void StartUnit(std::string_view unitSettings) {
        if (!GetParam()) config->SetAppOpenAdUnitId("open");
        StartAds(GetParam() ? R"("ads_single_interstitial_test": true)" : "",
                 fmt::format(R"("{}": {{{}}})", GetParam() ? "inter" : "open", unitSettings));
    }

    bool Show() {
        if (GetParam()) return ShowInterstitial();
        const bool isStarted = AdManager::ShowAppOpenAd("Back", {}, [this] { ++dismissals; });
        RunSeconds(0.5);
        return isStarted;
    }
};

TEST_P(SingleUnitLoadTest, ALostFailureCountsAfterAMinuteAndTheUnitLoadsAgain) {
    const std::string_view format = Format();
    StartUnit(R"("fill": [false, true], "lose": ["loadFailed", ""])");
    RunSeconds(LoadWatch::AnswerSeconds - 2);
    EXPECT_THAT(Requests(format), SizeIs(1));
    EXPECT_FALSE(Show());
    RunSeconds(5);
    // App-open failures carry no reason.
    EXPECT_THAT(Keys("ad_request_failed", format), SizeIs(1));
    EXPECT_THAT(Requests(format), SizeIs(2));

    ASSERT_TRUE(Show());
    CloseAdAfter(2.5);
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Requests(format), SizeIs(3)) << "loaded again after the close";
    ExpectOneOutcomeForEachRequest();
}

TEST_P(SingleUnitLoadTest, AFillThatComesBeforeTheRetryIsShownAndNotLoadedOver) {
    StartUnit(R"("delay": [61, 0.3])");
    RunSeconds(LoadWatch::AnswerSeconds + 5);
    const Texts requests = Keys("ad_request", Format());
    EXPECT_THAT(requests, SizeIs(1)) << "no retry over the ready ad";
    EXPECT_EQ(Keys("ad_filled", Format()), requests);

    ASSERT_TRUE(Show());
    CloseAdAfter(2.5);
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(Keys("ad_request", Format()), SizeIs(2)) << "loaded again after the close";
}

INSTANTIATE_TEST_SUITE_P(Ads, SingleUnitLoadTest, Bool(), [](const TestParamInfo<bool>& row) {
    return row.param ? "Csv1Interstitial" : "AppOpen";
});

}  // namespace
}  // namespace brightmere::testing
