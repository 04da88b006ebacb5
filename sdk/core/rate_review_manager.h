// When to ask the player for a rating, and what follows the answer.
#pragma once

#include <span>
#include <string_view>

namespace brightmere::sdk {

enum class RateResult { NotFullStar = 0, FullStar = 1, Skip = 2 };

/// What must lie between a prompt and the one before it. Days are periods of 24 hours since the first open.
struct Interval {
    int levels = 0;
    int days = 0;
};

class RateReviewManager {
public:
    static constexpr std::string_view RateCount = "zolt_rate_count";
    static constexpr std::string_view LastRateDay = "zolt_last_rate_day";
    static constexpr std::string_view LastRateLevel = "zolt_last_rate_level";
    static constexpr std::string_view HasRated = "zolt_has_rated";

    /// Raises the prompt event when a prompt is due, and says whether it was. `intervalList` has an entry
    /// for each prompt; without any the SDK's three apply. `skipFirstLevel` spares a run's first check.
    static bool ShowRateReviewFlow(int currentLevel, bool skipFirstLevel,
                                   std::span<const Interval> intervalList = {});
    static void ShowRateFlow();
    /// A skip moves on to the next interval, and any rating ends the prompts. Full stars open the store page;
    /// fewer open the feedback mail when `feedback` is set.
    static void SetRated(RateResult rateResult, int currentLevel, bool feedback);
};

}  // namespace brightmere::sdk
