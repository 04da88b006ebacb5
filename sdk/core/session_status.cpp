/*
 * Keeps the play history of an installation in the preferences and answers questions about it.
 * SessionStart runs once per process: it counts the opening, stores the time of a first open, then
 * updates the day counters. The time queries work from that stored time, either in whole elapsed
 * hours or in local calendar dates, and the two can disagree around midnight. The flags describe
 * the current run only and stay false until SessionStart sets them.
 */
#include "sdk/core/session_status.h"

#include <atomic>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/platform/preference_counter.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_const.h"
#include "sdk/core/ticks.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

namespace {

using std::chrono::days;
using std::chrono::local_days;

// Stands in for an unknown age, so that a test such as "fewer than 24 hours" fails instead of
// treating the player as new.
constexpr int NoFirstOpen = std::numeric_limits<int>::max();
constexpr int64_t HoursPerDay = 24;

std::atomic<bool> isInitialized = false;
bool isFirstOpen = false;
bool openedNewActiveDay = false;
bool extendedConsecutiveDays = false;

local_days LocalDate(CalendarTime at) {
    return floor<days>(Time::ToLocal(at));
}

/// Not padded, so 12 January and 2 November share a sign; stored signs rely on this form.
std::string DaySign(local_days day) {
    const std::chrono::year_month_day date(day);
    return fmt::format("{}{}{}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void UpdateActiveDays() {
    const local_days today = LocalDate(Time::UtcNow());
    const std::string lastSign = Preferences::GetString(StatusConst::ActiveDaySign);
    if (lastSign == DaySign(today)) return;

    // The old sign was read above, because the streak test below still needs it after this line
    // overwrites it.
    Preferences::SetString(StatusConst::ActiveDaySign, DaySign(today));
    IncrementPreference(StatusConst::ActiveDays);
    openedNewActiveDay = true;

    const int run = SessionStatus::ConsecutiveActiveDays();
    // With no earlier sign the streak begins. Otherwise it grows only if the last active day was
    // yesterday and the count has not been set to -1: days 1, 2 and 3 give 3, and a return on day
    // 5 gives -1.
    extendedConsecutiveDays = lastSign.empty() || (run >= 0 && lastSign == DaySign(today - days(1)));
    if (extendedConsecutiveDays) {
        IncrementPreference(StatusConst::ConsecutiveActiveDays);
    } else if (run > 0) {
        // The negative value keeps later runs on consecutive days from starting a new streak.
        Preferences::SetInt(StatusConst::ConsecutiveActiveDays, -1);
    }
    ZoltLogger::Log(fmt::format("累计登录天数：{}", SessionStatus::ActiveDays()));
    ZoltLogger::Log(fmt::format("连续登录天数：{}", SessionStatus::ConsecutiveActiveDays()));
}

std::string StoredText(std::string_view key, std::string_view olderKey) {
    // An empty text counts as missing, so installations that have only the older key are still
    // read.
    const std::string text = Preferences::GetString(key);
    return text.empty() ? Preferences::GetString(olderKey) : text;
}

std::optional<CalendarTime> FirstOpen() {
    return FromBinaryTime(SessionStatus::AppFirstOpen());
}

std::optional<int> HoursSinceFirstOpen() {
    const auto firstOpen = FirstOpen();
    if (!firstOpen) return std::nullopt;
    // Rounds down, also below zero: 90 minutes give 1, and a clock set back to half an hour before
    // the first open gives -1.
    return static_cast<int>(floor<std::chrono::hours>(Time::UtcNow() - *firstOpen).count());
}

std::optional<int> DatesSinceFirstOpen() {
    const auto firstOpen = FirstOpen();
    if (!firstOpen) return std::nullopt;
    // Counts changes of local date, not 24-hour periods. A first open at 23:00 gives 1 at 00:30,
    // when the elapsed hours are still 1.
    return static_cast<int>((LocalDate(Time::UtcNow()) - LocalDate(*firstOpen)).count());
}

bool IsBelow(std::optional<int> value, int64_t end) {
    return value && *value < end;
}

bool IsWithin(std::optional<int> value, int begin, int end) {
    // IsBelow has to come first: it is false without a value, so the dereference is then never
    // reached.
    return IsBelow(value, end) && *value >= begin;
}

}  // namespace

void SessionStatus::SessionStart() {
    // The exchange lets exactly one caller through, even when several threads call at once. The
    // flag is therefore already true while the work below is running.
    if (isInitialized.exchange(true)) return;
    IncrementPreference(StatusConst::AppOpenCount);
    // Must be worked out before the key is written below. Checking the older key as well keeps an
    // existing installation from being taken for a new one.
    isFirstOpen = !Preferences::HasKey(StatusConst::AppFirstOpen) &&
                  !Preferences::HasKey(StatusConst::AppFirstOpenDeprecated);
    if (isFirstOpen) {
        Preferences::SetString(StatusConst::AppFirstOpen, ToBinaryTime(Time::UtcNow()));
        Preferences::SetString(StatusConst::AppFirstInstallVersion, Application::Version());
    } else if (!FirstOpen()) {
        // The damaged value is left as it is. The window tests then answer false, and Hours and
        // Days return the largest int.
        ZoltLogger::LogError("The stored time of the first open is damaged");
    }
    UpdateActiveDays();
}

bool SessionStatus::HasSessionStarted() {
    return isInitialized;
}

int SessionStatus::ActiveDays() {
    return Preferences::GetInt(StatusConst::ActiveDays);
}

int SessionStatus::ConsecutiveActiveDays() {
    return Preferences::GetInt(StatusConst::ConsecutiveActiveDays);
}

bool SessionStatus::OpenedNewActiveDay() {
    return openedNewActiveDay;
}

bool SessionStatus::ExtendedConsecutiveDays() {
    return extendedConsecutiveDays;
}

int SessionStatus::Interstitials() {
    return Preferences::GetInt(StatusConst::Interstitials);
}

int SessionStatus::RewardedAds() {
    return Preferences::GetInt(StatusConst::RewardedVideos);
}

int SessionStatus::Levels() {
    return Preferences::GetInt(StatusConst::Levels);
}

bool SessionStatus::IsFirstOpen() {
    return isFirstOpen;
}

std::string SessionStatus::AppFirstOpen() {
    return StoredText(StatusConst::AppFirstOpen, StatusConst::AppFirstOpenDeprecated);
}

CalendarTime SessionStatus::FirstOpenTime() {
    return FirstOpen().value_or(Time::UtcNow());
}

std::string SessionStatus::FirstInstallVersion() {
    return StoredText(StatusConst::AppFirstInstallVersion, StatusConst::AppFirstInstallVersionDeprecated);
}

bool SessionStatus::InDay(int day) {
    // Counts 24-hour periods, so InDay(1) holds for hours 0 to 23. The 64-bit constant keeps the
    // product from overflowing an int for a large `day`.
    return IsBelow(HoursSinceFirstOpen(), day * HoursPerDay);
}

bool SessionStatus::InHours(int hours) {
    return IsBelow(HoursSinceFirstOpen(), hours);
}

bool SessionStatus::InHoursRange(int beginHours, int endHours) {
    return IsWithin(HoursSinceFirstOpen(), beginHours, endHours);
}

bool SessionStatus::InDayRange(int beginDay, int endDay) {
    // The first date is 0 here but 1 in Days, so InDayRange(0, 1) is true exactly when Days() is
    // 1, provided a first open is on record.
    return IsWithin(DatesSinceFirstOpen(), beginDay, endDay);
}

int SessionStatus::Hours() {
    return HoursSinceFirstOpen().value_or(NoFirstOpen);
}

int SessionStatus::Days() {
    const auto dates = DatesSinceFirstOpen();
    return dates ? *dates + 1 : NoFirstOpen;
}

namespace testing {

// Clears only what the process remembers, so that SessionStart can run again as if in a new run.
// The preferences stay as they are.
void ResetSessionStatus() {
    isInitialized = false;
    isFirstOpen = false;
    openedNewActiveDay = false;
    extendedConsecutiveDays = false;
}

}  // namespace testing

}  // namespace brightmere::sdk
