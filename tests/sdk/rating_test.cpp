/*
 * Checks when the rating prompt is due and what a rating opens. A prompt depends on the level and
 * on the time since the last skip, which SetRated records. Time is moved through host.startedAt,
 * so days pass without running frames.
 */
#include "sdk/core/rate_review_manager.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;
using namespace std::chrono_literals;

class RatingTest : public SdkTest {
public:
    RatingTest() { StatusManager::SessionStart(); }

    // Not a mere query: when the prompt is due, the call also raises the event that the test
    // counts.
    static bool IsDue(int level) { return RateReviewManager::ShowRateReviewFlow(level, false); }
};

TEST_F(RatingTest, EachSkipWidensBothGapsUntilTheListEnds) {
    int prompts = 0;
    ZoltEventHandler::OnShowRateReviewFlowEvent.Subscribe([&] { ++prompts; });
    EXPECT_FALSE(RateReviewManager::ShowRateReviewFlow(6, true));
    EXPECT_TRUE(RateReviewManager::ShowRateReviewFlow(6, true));
    EXPECT_FALSE(IsDue(5));
    RateReviewManager::SetRated(RateResult::Skip, 6, true);

    // Both gaps count from the last skip. After level 6 it takes 30 levels and 3 days, so 36;
    // after level 36 it takes 50 levels and 7 days, so 86. One hour or one level short is not
    // enough.
    for (const auto& [level, wait] : {std::pair(36, 3 * 24h), std::pair(86, 7 * 24h)}) {
        host.startedAt += wait - 1h;
        EXPECT_FALSE(IsDue(level));
        host.startedAt += 1h;
        EXPECT_FALSE(IsDue(level - 1));
        EXPECT_TRUE(IsDue(level));
        RateReviewManager::SetRated(RateResult::Skip, level, true);
    }
    host.startedAt += 1000 * 24h;
    EXPECT_FALSE(IsDue(1000));
    Preferences::SetInt(RateReviewManager::RateCount, -1);
    EXPECT_FALSE(IsDue(1000));
    EXPECT_EQ(prompts, 3);
    EXPECT_THAT(host.openedUrls, IsEmpty());
}

TEST_F(RatingTest, AnyRatingEndsThePrompts) {
    // With false as the last argument the rating counts but opens nothing, so just the two later
    // calls leave an address.
    RateReviewManager::SetRated(RateResult::NotFullStar, 6, false);
    EXPECT_FALSE(IsDue(100));
    RateReviewManager::SetRated(RateResult::NotFullStar, 6, true);
    RateReviewManager::SetRated(RateResult::FullStar, 6, true);
    EXPECT_THAT(host.openedUrls,
                ElementsAre(StartsWith("mailto:"),
                            AllOf(StartsWith("file:///"), EndsWith("store.html?id=" + options.identifier))));
}

}  // namespace
}  // namespace brightmere::testing
