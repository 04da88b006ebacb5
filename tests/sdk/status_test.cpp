/*
 * Checks what is remembered about sessions: the first open, the hours and days since then, and
 * runs of active days. SessionStart writes these records to the preferences, and the queries work
 * them out from there and the simulated clock. Tests therefore plant old values before the session
 * starts or move host.startedAt after it. The rest covers delayed calls, text helpers and the
 * feedback mail.
 */
#include <climits>

#include "sdk/core/status_const.h"
#include "sdk/core/status_manager.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;
using namespace std::chrono_literals;

using StatusTest = SdkTest;

/// 2026-03-02 10:00 UTC, when the simulated machine starts.
constexpr const char* StartAsStored = "-8584291612854775808";

// StartAsStored is the number of 100 ns ticks from the year 1 to the start with the top bit set:
// 639080424000000000 minus 2^63.
TEST_F(StatusTest, FirstOpenIsRecordedOnceAndOpensTheWindows) {
    // 10:00 UTC becomes 23:00 local time, one hour before midnight. The stored time does not
    // change with the offset.
    host.utcOffset = 13h;
    StatusManager::SessionStart();
    StatusManager::SessionStart();
    EXPECT_TRUE(StatusManager::IsFirstOpen());
    EXPECT_EQ(Preferences::GetInt(StatusConst::AppOpenCount), 1);
    EXPECT_EQ(StatusManager::AppFirstOpen(), StartAsStored);
    EXPECT_EQ(StatusManager::FirstInstallVersion(), options.version);
    EXPECT_EQ(StatusManager::Days(), 1);

    // Past local midnight.
    host.startedAt += 2h;
    // It is now 01:00 on the next local day. Hours counts elapsed time, while Days counts calendar
    // days and starts at 1, so two hours already make day 2.
    EXPECT_EQ(StatusManager::Hours(), 2);
    EXPECT_EQ(StatusManager::Days(), 2);
    EXPECT_TRUE(StatusManager::InDay(1) && StatusManager::InDay(INT_MAX) && StatusManager::InHours(3));
    EXPECT_TRUE(StatusManager::InHoursRange(2, 3) && StatusManager::InDayRange(1, 2));
    // The upper limit of InHours is excluded and the lower one of a range is included: at 2 hours
    // InHours(3) and InHoursRange(2, 3) hold, but InHours(2) does not.
    EXPECT_FALSE(StatusManager::InHours(2) || StatusManager::InHoursRange(3, 9) ||
                 StatusManager::InDayRange(0, 1));
}

TEST_F(StatusTest, OlderKeyCountsAndAnUnreadableOneClosesTheWindows) {
    Preferences::SetString(StatusConst::AppFirstOpenDeprecated, StartAsStored);
    host.startedAt += 49h;
    StatusManager::SessionStart();
    EXPECT_FALSE(StatusManager::IsFirstOpen());
    EXPECT_EQ(StatusManager::Hours(), 49);

    // INT_MAX stands for an unknown age. It closes even InDay(INT_MAX), which holds for a readable
    // time, and FirstOpenTime falls back to the present.
    for (const char* text : {"yesterday", "12345", "-1", "-9223372036854775808"}) {
        Preferences::SetString(StatusConst::AppFirstOpen, text);
        EXPECT_EQ(StatusManager::Hours(), INT_MAX) << text;
        EXPECT_EQ(StatusManager::Days(), INT_MAX);
        EXPECT_FALSE(StatusManager::InDay(INT_MAX));
        EXPECT_EQ(StatusManager::FirstOpenTime(), host.Now());
    }
}

struct DayCase {
    // Year, month and day joined without padding, so 2 November 2024 is "2024112". Empty means no
    // active day so far.
    const char* lastSign;
    int runBefore;
    bool isNewDay;
    // -1 marks a broken run and is final: the last case follows the day before and still stays at
    // -1.
    int runAfter;
};

class ActiveDayTest : public SdkTest, public WithParamInterface<DayCase> {};

TEST_P(ActiveDayTest, SecondOfNovember) {
    const auto [lastSign, runBefore, isNewDay, runAfter] = GetParam();
    host.startedAt = std::chrono::sys_days{2024y / 11 / 2};
    Preferences::SetString(StatusConst::ActiveDaySign, lastSign);
    Preferences::SetInt(StatusConst::ConsecutiveActiveDays, runBefore);
    StatusManager::SessionStart();

    EXPECT_EQ(Preferences::GetString(StatusConst::ActiveDaySign), "2024112");
    // No count was stored before, so a new day makes it 1 and a repeated visit leaves it at 0.
    EXPECT_EQ(StatusManager::ActiveDays(), isNewDay ? 1 : 0);
    EXPECT_EQ(StatusManager::OpenedNewActiveDay(), isNewDay);
    EXPECT_EQ(StatusManager::ConsecutiveActiveDays(), runAfter);
    EXPECT_EQ(StatusManager::ExtendedConsecutiveDays(), runAfter > runBefore);
}

INSTANTIATE_TEST_SUITE_P(AfterTheLastActiveDay, ActiveDayTest,
                         Values(DayCase{"", 0, true, 1}, DayCase{"2024112", 1, false, 1},
                                DayCase{"2024111", 1, true, 2}, DayCase{"20241031", 4, true, -1},
                                DayCase{"2024111", -1, true, -1}));

TEST_F(StatusTest, CallsRunAtOnceBeforeTheSessionAndArePostedAfter) {
    std::string ran;
    StatusManager::ContinueWithOnMainThread([&] { ran += 'a'; });
    // Even a delay of 0 waits for a frame, unlike the call above, which runs at once before the
    // session.
    StatusManager::Invoke([&] { ran += 'b'; }, 0);
    // Passing CancelInvoke keeps the action from running, so no x appears. The empty action below
    // is accepted too.
    StatusManager::Invoke([&] { ran += 'x'; }, 0, StatusManager::CancelInvoke);
    StatusManager::Invoke({}, 0);
    EXPECT_EQ(ran, "a");
    RunFrames();
    EXPECT_EQ(ran, "ab");

    StatusManager::SessionStart();
    StatusManager::MonoInstance().GetObject().Destroy();
    RunFrames();
    // The object behind MonoInstance has been destroyed, and posted and delayed calls must work
    // regardless.
    StatusManager::ContinueWithOnMainThread([&] { ran += 'c'; });
    StatusManager::Invoke([&] { ran += 'd'; }, 1);
    EXPECT_EQ(ran, "ab");
    RunSeconds(0.9);
    EXPECT_EQ(ran, "abc");
    RunSeconds(0.2);
    EXPECT_EQ(ran, "abcd");
}

TEST_F(StatusTest, TextHelpers) {
    EXPECT_EQ(StatusManager::Md5("a"), "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_EQ(StatusManager::ExtractLanguageCode("zh-Hans"), "zh");
    // Nothing stands before the dash, so the text comes back unchanged; only an empty one becomes
    // "en".
    EXPECT_EQ(StatusManager::ExtractLanguageCode("-x"), "-x");
    EXPECT_EQ(StatusManager::ExtractLanguageCode(""), "en");
    EXPECT_TRUE(StatusManager::IsBelowIOS15("iPhone OS 14.8"));
    EXPECT_FALSE(StatusManager::IsBelowIOS15("iOS 15") || StatusManager::IsBelowIOS15("Linux"));
}

TEST_F(StatusTest, FeedbackMailDescribesTheDeviceEscaped) {
    // An unescaped & would end the body of the mail early. It becomes %26, a space becomes + and é
    // its two UTF-8 bytes.
    host.device.model = "A&B é";
    StartSdk();
    StatusManager::Feedback();
    EXPECT_THAT(
        host.openedUrls,
        ElementsAre("mailto:feedback@brightmere.example?subject=%5BUSERFEED%5D+Brightmere&body=%0A%0A"
                    "----------------------%0AVersion%3A+1.0.0%0ACountry%3A+US%0ALanguage%3A+English%0A"
                    "Device%3A+A%26B+%C3%A9%0AOS%3A+Linux%0AScreen%3A+1080+x+1920+%40+60Hz%0AID%3A+" +
                    local->secondAnalytics.DistinctId() + "%0A"));
}

}  // namespace
}  // namespace brightmere::testing
