/*
 * Checks how ad payments, ad fills and finished levels are turned into analytics events by the
 * built-in rules and by rules from a remote configuration. The tests feed the event manager or the
 * dispatcher above it, then read back the events sent and the counts stored in the preferences.
 * Time passes by moving the host's start time, which opens a new day or closes a rule's time
 * window.
 */
#include <limits>

#include "sdk/ads/events/event_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/status_const.h"
#include "sdk/core/status_manager.h"
#include "tests/sdk/ads/ads_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;
using namespace std::chrono_literals;

class AdEventsTest : public AdsTest {
public:
    // Each round is a separate payment, so it adds both its revenue and one impression.
    static void Pay(const char* format, double revenue, int times = 1) {
        for (int i = 0; i < times; ++i)
            EventManager::TriggerAdLifecycleEvent(
                AdLifecycle::RevenuePaid, {.adUnitId = "unit", .revenue = revenue, .adFormat = format});
    }
    size_t Count(std::string_view name) const { return Events(name).size(); }
};

// With é as the hundredth character the reason passes whole. The gem, two units in UTF-16, no
// longer fits after 99 letters: ad_result then carries an empty reason, and the numbered pieces
// put the gem whole into the second.
TEST_F(AdEventsTest, LongReasonsAreCutBetweenCharacters) {
    StartSdk();
    const std::string hundred = std::string(99, 'a') + "é";
    for (const std::string& reason : {hundred, std::string(99, 'a') + "💎b"}) {
        EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, {.adFormat = "REWARDED"},
                                              {.failReason = reason});
    }
    EXPECT_THAT(Events("ad_result", {"fail_reason"}), ElementsAre(hundred, ""));
    EXPECT_EQ(Events("reward_ad_display_faile", {"error_massage_0", "error_massage_1"}).back(),
              std::string(99, 'a') + " 💎b");
}

TEST_F(AdEventsTest, DefaultRulesCountRevenueAndImpressions) {
    StartSdk();
    EXPECT_EQ(Count("gg_active_days_1") + Count("gg_consecutive_active_days_1"), 2U);

    Pay("REWARDED", 0.004, 3);
    // Three payments add up to 0.012. Only the beginning is compared, since a sum of binary
    // fractions may have a tail.
    EXPECT_THAT(Events("aeo_troas", {"value"}), ElementsAre(StartsWith("0.012")));
    EXPECT_EQ(Count("aeo_daily_rewarded"), 0U);
    // These add 0.008, too little for a second revenue event, but they take the rewarded ads past
    // the four that the daily event needs.
    Pay("REWARDED", 0.004, 2);
    EXPECT_EQ(Count("aeo_troas"), 1U) << "the excess is not carried over";
    EXPECT_EQ(Count("aeo_daily_rewarded"), 1U);
    EXPECT_EQ(Preferences::GetInt("aeo_daily_rewarded_value"), 4);

    // On the new day four rewarded ads are enough to send the daily event again.
    host.startedAt += 24h;
    Pay("APPOPEN", 0.001);
    Pay("BANNER", 0.001);
    Pay("REWARDED", 0.001, 4);
    Pay("INTER", 0.001, 3);
    EXPECT_EQ(Count("aeo_daily_rewarded"), 2U);
    EXPECT_EQ(Count("banner_ad_impression"), 1U);
    // Four rewarded ads and three interstitials make seven; the app-open ad and the banner do not
    // count. The next interstitial is the eighth and sends the first event, and the one a day
    // later sends the second.
    EXPECT_EQ(Count("aeo_revenue_fullscreen_iap"), 0U);
    Pay("INTER", 0.001);
    host.startedAt += 24h;
    Pay("INTER", 0.001);
    EXPECT_EQ(Count("aeo_revenue_fullscreen_iap"), 2U) << "from the eighth of a day on, for good";
    // 3 + 1 + 1 over the two days.
    EXPECT_EQ(StatusManager::Interstitials(), 5);
}

TEST_F(AdEventsTest, RemoteRulesHaveWindowsFormatsAndPrerequisites) {
    StartSdkWith(R"(
        "impression_event_config": [
            {"event_name": "rich", "ad_format": "INTER,BANNER", "thresold_float": 0.1, "value_rate": 2, "time_end": 48},
            {"event_name": "unseen", "is_hide": true},
            {"event_name": "third", "is_single": true, "event_value": 5, "pre_events": [{"event_name": "unseen", "send_threshold": 3}]}],
        "ads_tcpa_config": [{"event_name": "total", "thresold_float": 0.25}, {"event_name": "again", "thresold_float": 0.15, "event_reset_sent": true}],
        "ads_troas_config": [{"event_name": "filled", "is_single": true, "pre_ecpm": [{"ecpm": 2, "threshold": 2}]}, {"pre_ecpm": [{"ecpm": 2}]}])");
    const auto fill = [](AdFormat format, double revenue) {
        EventManager::TriggerAdRequestEvent("ad_filled", {format}, {.revenue = revenue});
    };
    // Revenue per thousand: 0.002 is an eCPM of 2 and counts, 0.0019 is 1.9 and does not. The
    // rewarded fill does not count towards the two needed either.
    fill(AdFormat::INTER, 0.002);
    fill(AdFormat::INTER, 0.0019);
    fill(AdFormat::REWARDED, 0.002);
    Pay("INTER", 0.1);
    Pay("REWARDED", 0.1);
    // Two payments so far: one short of the three that "third" needs, and 0.2 in total against the
    // 0.25 of "total".
    EXPECT_EQ(Count("third") + Count("total") + Count("filled"), 0U);

    fill(AdFormat::INTER, 0.002);
    host.startedAt += 48h;
    Pay("INTER", 0.1, 2);
    // The first interstitial gives 0.1 * 2 = 0.2. The rewarded ad has the wrong format, and the
    // last two payments come after the 48 hours.
    EXPECT_THAT(Events("rich", {"value"}), ElementsAre("0.2"));
    EXPECT_THAT(Events("third", {"value"}), ElementsAre("5"));
    // A hidden rule is counted for those that depend on it, but not sent.
    EXPECT_EQ(Count("unseen"), 0U);
    // "total" keeps its sum and is sent at 0.3 and again at 0.4. "again" starts over once sent, so
    // it takes two payments each time.
    EXPECT_EQ(Count("total"), 2U);
    EXPECT_EQ(Count("again"), 2U);
    EXPECT_EQ(Count("filled"), 1U);
}

// The text in place of a number spoils the count rules, and the impression rules after them are
// not taken up. The built-in revenue rule still works, and a single payment of 0.01 is enough for
// it.
TEST_F(AdEventsTest, DamagedFamilyHoldsBackTheLaterOnes) {
    StartSdkWith(
        R"("count_event_config": [{"thresold_int": "many"}], "impression_event_config": [{"event_name": "any"}])");
    Pay("INTER", 0.01);
    EXPECT_EQ(Count("aeo_troas"), 1U);
    EXPECT_EQ(Count("any"), 0U);
    EXPECT_GT(CountLogged("Parse event remote config failed. "), 0);
}

TEST_F(AdEventsTest, LevelsAndExperimentsReachTheRulesThroughTheDispatcher) {
    StartSdkWith(
        R"("count_event_config": [{"id": "Level", "event_name": "ninth", "is_id": true, "thresold_int": 9},
                                           {"id": "Level", "event_name": "two", "is_single": true, "thresold_int": 2}])");
    // With is_id the threshold is compared with the level's number, so only level 9 matches.
    // Without it completions are counted, and the second one, level 9 again, sends "two".
    for (const int level : {8, 9, 10}) AnalyticsManager::LevelComplete(level);
    EXPECT_EQ(Count("ninth"), 1U);
    EXPECT_EQ(Count("two"), 1U);
    EXPECT_EQ(StatusManager::Levels(), 3);

    // Repeating the same group sends nothing; a changed one sends a new event and replaces the
    // user property.
    for (const char* group : {"a", "a", "b"})
        AnalyticsManager::SetABUserProperty("test", "group", "key", group);
    EXPECT_THAT(Events("test", {"group", "vid"}), ElementsAre("a ", "b "));
    EXPECT_EQ(UserProperty("test"), "b");
}

/// How far below the largest int the counts are stored.
class StoredCountTest : public AdEventsTest, public WithParamInterface<int> {};

// Overflow of an int is undefined, so a count at the limit has to stay there. Starting at one
// below or at the limit itself, each ends at the limit, and the reward is still paid out.
TEST_P(StoredCountTest, GrowsUpToTheLargestIntAndStops) {
    constexpr int Most = std::numeric_limits<int>::max();
    const std::string_view counts[] = {StatusConst::AppOpenCount, StatusConst::Interstitials,
                                       StatusConst::RewardedVideos, StatusConst::Levels,
                                       AdConst::HISTORY_REWARDS_COUNT};
    // Stored before the start, so that opening the app is counted on top of it.
    for (const std::string_view key : counts) Preferences::SetInt(key, Most - GetParam());
    StartAds();
    ASSERT_TRUE(ShowRewarded());
    CloseAdAfter(5.1);
    Pay("INTER", 0.01);
    AnalyticsManager::LevelComplete(8);
    for (const std::string_view key : counts) EXPECT_EQ(Preferences::GetInt(key), Most) << key;
    EXPECT_THAT(rewards, ElementsAre(true));
}

INSTANTIATE_TEST_SUITE_P(Ads, StoredCountTest, Values(1, 0));

// The history is a list joined by dashes, one number per session. A new session pushes out the
// oldest of ten, here the leading 1, and the rewarded ad then makes the last entry 1. A list that
// cannot be read is not overwritten.
TEST_F(AdEventsTest, TenSessionsAreRememberedAndADamagedHistoryIsLeftAlone) {
    StartSdk();
    Preferences::SetString("rewarded_session_count", "x-1");
    EventManager::SessionStart();
    EXPECT_EQ(Preferences::GetString("rewarded_session_count"), "x-1");

    Preferences::SetString("rewarded_session_count", "1-2-3-4-5-6-7-8-9-10");
    EventManager::SessionStart();
    Pay("REWARDED", 0.001);
    EXPECT_EQ(Preferences::GetString("rewarded_session_count"), "2-3-4-5-6-7-8-9-10-1");
}

}  // namespace
}  // namespace brightmere::testing
