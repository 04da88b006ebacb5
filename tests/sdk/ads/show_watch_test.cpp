/*
 * Checks how a ShowWatch matches ad callbacks to the shows begun on it, and when it reports a show
 * as freed. The fixture begins named shows; Reach and ReachOpenOrEnded then build the handler for
 * one callback, call it at once with an ad and return the name of the show it was given. Frees
 * land in the list freed as frames and seconds run, so a test has to let time pass before it reads
 * that list. Instance id 0 means that the ad is not known.
 */
#include "sdk/ads/show_watch.h"

#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using sdk::ShowWatch;
using sdk::WatchedShow;
using services::AdInfo;

struct Show : WatchedShow {
    std::string name;
};

class ShowWatchTest : public SdkTest {
public:
    ShowWatchTest() { StartSdk(); }

    void Begin(std::string name, int64_t instanceId, const char* unit = "video") {
        Show show;
        show.adUnitId = unit;
        show.instanceId = instanceId;
        show.name = std::move(name);
        watch.Begin(std::move(show));
    }

    /// The show that the callback naming that ad goes to, or "" when it is ignored.
    std::string Reach(std::string_view callback, int64_t instanceId, const char* unit = "video") {
        // Stays empty unless the watch runs the inner function, which is how a test sees that a
        // callback was ignored.
        std::string found;
        watch.ForShow(callback, [&](Show& show, const AdInfo&) { found = show.name; })(Ad(instanceId, unit));
        return found;
    }
    std::string ReachOpenOrEnded(std::string_view callback, int64_t instanceId) {
        std::string found;
        watch.ForShowOrEnded(callback, [&](Show& show, const AdInfo&) { found = show.name; })(Ad(instanceId));
        return found;
    }
    static AdInfo Ad(int64_t instanceId, const char* unit = "video") {
        return {.adUnitId = unit, .instanceId = instanceId};
    }

    std::vector<std::string> freed;
    /// What a caller does when it hears of its show.
    std::function<void(const Show&)> onAnswer;
    // Declared after freed and onAnswer, which its callback uses, so both are built before it and
    // outlive it. isFreed lets a show into the list once, even if the watch reports it again.
    ShowWatch<Show> watch{"Test", [this](Show& show) {
                              if (std::exchange(show.isFreed, true)) return;
                              freed.push_back(show.name);
                              if (onAnswer) onAnswer(show);
                          }};
};

TEST_F(ShowWatchTest, EachCallbackReachesTheShowOfItsAdOnce) {
    Begin("first", 1);
    EXPECT_EQ(Reach("displayed", 1), "first");
    Begin("second", 2);
    EXPECT_EQ(Reach("displayed", 2), "second");
    Begin("unnamed", 0);
    EXPECT_EQ(Reach("revenuePaid", 2), "second");
    EXPECT_EQ(Reach("revenuePaid", 2), "") << "a repeated payment";
    EXPECT_EQ(Reach("displayed", 7), "unnamed") << "a show that did not know its ad learns it";
    EXPECT_EQ(Reach("revenuePaid", 7), "unnamed");
    EXPECT_EQ(Reach("displayed", 8), "") << "no show is left without an ad";
    EXPECT_EQ(Reach("hidden", 0), "unnamed") << "a callback that names no ad is the latest show's";

    watch.End(*watch.Numbered(2));
    EXPECT_EQ(Reach("hidden", 2), "") << "a close after the close";
    EXPECT_EQ(ReachOpenOrEnded("receivedReward", 2), "second")
        << "what it earns after its close still counts";
    EXPECT_EQ(ReachOpenOrEnded("receivedReward", 2), "") << "once";
    EXPECT_EQ(Reach("hidden", 1), "first");
    EXPECT_THAT(freed, IsEmpty());
}

// On the unit "video" each silent show gives up the one before it, so only "late" and "floor" are
// open after the loop. Id 5 goes to the open "late"; id 12 then falls back to "and again", the
// newest of those given up.
TEST_F(ShowWatchTest, GivesUpAnUnnamedShowThatHasHeardNothingWhenItsUnitShowsAgain) {
    Begin("lost", 0);
    Begin("floor", 0, "floor");
    for (const char* silent : {"lost again", "and again", "late"}) Begin(silent, 0);
    RunFrames();
    EXPECT_THAT(freed, ElementsAre("lost", "lost again", "and again")) << "answered as they are given up";
    EXPECT_EQ(watch.OpenCount(), 2u) << "one show a unit";
    EXPECT_EQ(Reach("displayed", 5), "late") << "never an older silent show";
    EXPECT_EQ(Reach("displayed", 12), "and again") << "a given-up show takes the ad that no later one named";
    EXPECT_EQ(Reach("displayed", 6, "floor"), "floor") << "another unit's show is left alone";

    Begin("named", 9);
    Begin("next", 0);
    EXPECT_EQ(watch.OpenCount(), 4u) << "a show that has heard from its network, or knows its ad, stays open";
    EXPECT_EQ(Reach("hidden", 0), "next");
    EXPECT_EQ(Reach("displayed", 9), "named");

    Begin("quiet", 0, "other");
    Begin("named other", 4, "other");
    EXPECT_EQ(Reach("displayed", 11, "other"), "quiet")
        << "a named show leaves it the names of no other show";
    // Nothing here calls OnDisplayed, and the appearing time has now run out for the six shows not
    // yet freed. They follow in the order they began.
    RunSeconds(ShowWatch<Show>::AppearingSeconds + 1);
    EXPECT_THAT(freed, ElementsAre("lost", "lost again", "and again", "floor", "late", "named", "next",
                                   "quiet", "named other"))
        << "a show that was given up is not freed again";
}

// All 30 know their ads, so the cap on open shows frees them, not the next show of the unit: 30 -
// 8 = 22. The ids tried are the edges: 23 is the oldest open, 22 the newest given up, 7 can still
// be reached and 6 no longer.
TEST_F(ShowWatchTest, KeepsFewShowsOpenHoweverManyNeverAnswer) {
    for (int ad = 1; ad <= 30; ++ad) Begin(std::to_string(ad), ad);
    RunFrames();
    EXPECT_EQ(watch.OpenCount(), 8u);
    EXPECT_EQ(freed.size(), 22u);
    EXPECT_EQ(Reach("displayed", 7), "7") << "a given-up show still takes its ad";
    EXPECT_EQ(Reach("hidden", 22), "22");
    EXPECT_EQ(Reach("hidden", 6), "") << "too old to wait for";
    EXPECT_EQ(ReachOpenOrEnded("revenuePaid", 6), "6") << "what it earns still counts";
    EXPECT_EQ(Reach("hidden", 23), "23");
}

TEST_F(ShowWatchTest, ACallerMayAskForTheNextShowWhenItHearsThatItsOwnIsGivenUp) {
    // Begins a show from inside the watch's own callback. "asked again" in turn gives up "next",
    // and the second frame leaves room for that report.
    onAnswer = [this](const Show& show) {
        if (show.name == "lost") Begin("asked again", 0);
    };
    Begin("lost", 0);
    Begin("next", 0);
    EXPECT_THAT(freed, IsEmpty()) << "not while the next show begins";
    RunFrames(2);
    EXPECT_THAT(freed, ElementsAre("lost", "next"));
    EXPECT_EQ(watch.OpenCount(), 1u);
    EXPECT_EQ(Reach("displayed", 3), "asked again");
}

TEST_F(ShowWatchTest, FreesAShowThatIsSlowToAppearOrToCloseOnceAndKeepsItOpen) {
    Begin("slow", 1);
    Begin("seen", 2, "floor");
    RunSeconds(1);
    watch.OnDisplayed(*watch.Numbered(2));
    // Past the closing limit for "seen", while "slow", which has not appeared, is still short of
    // AppearingSeconds.
    RunSeconds(ShowWatch<Show>::ClosingSeconds + 0.5);
    EXPECT_THAT(freed, ElementsAre("seen"));
    RunSeconds(ShowWatch<Show>::AppearingSeconds);
    EXPECT_THAT(freed, ElementsAre("seen", "slow")) << "its appearance stopped the first of its timers";
    EXPECT_EQ(Reach("hidden", 1), "slow");
    EXPECT_EQ(Reach("hidden", 2, "floor"), "seen");
}

}  // namespace
}  // namespace brightmere::testing
