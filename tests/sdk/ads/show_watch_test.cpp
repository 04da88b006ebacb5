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

    void Begin(const char* name, int64_t instanceId) {
        Show show;
        show.adUnitId = "video";
        show.instanceId = instanceId;
        show.name = name;
        watch.Begin(std::move(show));
    }

    /// The show that a callback naming that ad goes to, or "" when it is ignored.
    std::string Open(int64_t instanceId) {
        std::string found;
        watch.ForShow("hidden", [&](Show& show, const AdInfo&) { found = show.name; })(Ad(instanceId));
        return found;
    }
    std::string OpenOrEnded(int64_t instanceId) {
        std::string found;
        watch.ForShowOrEnded("revenuePaid",
                             [&](Show& show, const AdInfo&) { found = show.name; })(Ad(instanceId));
        return found;
    }
    static AdInfo Ad(int64_t instanceId) { return {.adUnitId = "video", .instanceId = instanceId}; }

    std::vector<std::string> freed;
    ShowWatch<Show> watch{"Test", [this](Show& show) {
                              show.isFreed = true;
                              freed.push_back(show.name);
                          }};
};

TEST_F(ShowWatchTest, EachCallbackReachesTheShowOfItsAd) {
    Begin("first", 1);
    Begin("second", 2);
    Begin("unnamed", 0);
    EXPECT_EQ(Open(2), "second");
    EXPECT_EQ(Open(7), "unnamed") << "a show that did not know its ad learns it";
    EXPECT_EQ(Open(7), "unnamed");
    EXPECT_EQ(Open(8), "") << "no show is left without an ad";
    EXPECT_EQ(Open(0), "unnamed") << "a callback that names no ad is the latest show's";

    watch.End(*watch.Numbered(2));
    EXPECT_EQ(Open(2), "") << "a second close";
    EXPECT_EQ(OpenOrEnded(2), "second") << "what it earns after its close still counts";
    EXPECT_EQ(Open(1), "first");
}

TEST_F(ShowWatchTest, FreesAShowThatIsSlowToAppearOrToCloseOnceAndKeepsItOpen) {
    Begin("slow", 1);
    Begin("seen", 2);
    RunSeconds(1);
    watch.OnDisplayed(*watch.Numbered(2));
    RunSeconds(ShowWatch<Show>::ClosingSeconds + 0.5);
    EXPECT_THAT(freed, ElementsAre("seen"));
    RunSeconds(ShowWatch<Show>::AppearingSeconds);
    EXPECT_THAT(freed, ElementsAre("seen", "slow")) << "its appearance stopped the first of its timers";
    EXPECT_EQ(Open(1), "slow");
    EXPECT_EQ(Open(2), "seen");
}

}  // namespace
}  // namespace brightmere::testing
