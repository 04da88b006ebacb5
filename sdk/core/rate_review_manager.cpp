/*
 * Decides when a rating prompt is due and records the answer. ShowRateReviewFlow measures the
 * current level and day against those stored at the last skip and raises an event; the answer
 * comes back through SetRated, which either starts the next interval or ends the prompts. The
 * stored number of skips picks the interval.
 */
#include "sdk/core/rate_review_manager.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/platform/preference_counter.h"
#include "engine/runtime/application.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zoltamo_settings.h"

namespace brightmere::sdk {

namespace {

// Levels first, then days. After a skip at level 6 on day 0, the second entry asks for level 36
// and day 3 at the earliest.
constexpr std::array<Interval, 3> DefaultIntervals{{{6, 0}, {30, 3}, {50, 7}}};

bool isFirstLevel = true;

int DayNumber() {
    constexpr double HoursPerDay = 24;
    return static_cast<int>(std::floor(StatusManager::Hours() / HoursPerDay));
}

bool HasPassed(int gap, std::string_view sinceKey, int64_t now) {
    return now - Preferences::GetInt(sinceKey) >= gap;
}

}  // namespace

bool RateReviewManager::ShowRateReviewFlow(int currentLevel, bool skipFirstLevel,
                                           std::span<const Interval> intervalList) {
    if (Preferences::HasKey(HasRated)) return false;
    // The exchange runs before `skipFirstLevel` is looked at, so the first check to get here uses
    // up the flag whatever the argument says.
    if (std::exchange(isFirstLevel, false) && skipFirstLevel) return false;

    if (intervalList.empty()) intervalList = DefaultIntervals;
    const int skips = Preferences::GetInt(RateCount);
    // With the three defaults, a third skip makes the count 3 and the prompts stop.
    if (skips < 0 || skips >= std::ssize(intervalList)) return false;

    const Interval& gap = intervalList[static_cast<size_t>(skips)];
    const bool isDue =
        HasPassed(gap.levels, LastRateLevel, currentLevel) && HasPassed(gap.days, LastRateDay, DayNumber());
    // Nothing is stored here: the prompt stays due until SetRated records an answer.
    if (isDue) ShowRateFlow();
    return isDue;
}

void RateReviewManager::ShowRateFlow() {
    ZoltEventHandler::ShowRateReviewFlowEvent();
}

void RateReviewManager::SetRated(RateResult rateResult, int currentLevel, bool feedback) {
    if (rateResult == RateResult::Skip) {
        IncrementPreference(RateCount);
        Preferences::SetInt(LastRateDay, DayNumber());
        Preferences::SetInt(LastRateLevel, currentLevel);
        return;
    }
    Preferences::SetInt(HasRated, 1);
    if (rateResult == RateResult::FullStar) {
        Application::OpenUrl(ZoltamoSettings::PageUrl(ZoltamoSettings::Instance().StorePageUrl) +
                             Application::Identifier());
    } else if (feedback) {
        StatusManager::Feedback();
    }
}

namespace testing {

void ResetRateReviewManager() {
    isFirstLevel = true;
}

}  // namespace testing

}  // namespace brightmere::sdk
