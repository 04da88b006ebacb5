/*
 * Picks a localisation key from the play time and move count in the session statistics, then looks
 * up its text. Zero figures come first, then figures over a limit, and the rest are sorted into a
 * time tier and a move tier.
 */
#include "flow/success/complete_evaluate_text.h"

#include <algorithm>

#include "engine/runtime/random.h"
#include "framework/text/l10n.h"
#include "game/progress/game_session_stats.h"

namespace brightmere {

std::string CompleteEvaluateText::Resolve() {
    // The debug panel can set a time that no int holds.
    const float seconds = std::min(GameSessionStats::GamePlayUnscaledSeconds(), OverLimitTimeSec + 1.0f);
    return L10n::Get(TermFor(GameSessionStats::PlayerBatchMoveCount(), static_cast<int>(seconds)));
}

std::string CompleteEvaluateText::TermFor(int moves, int seconds) {
    // The cast drops fractions, so 0.9 seconds counts as zero here, and 1500.7 is still within the
    // limit.
    if (moves == 0 || seconds == 0) return "k_eval_zero_stat";
    if (moves > OverLimitMoveCount || seconds > OverLimitTimeSec)
        return std::string(OverLimitKeys[Random::Range(0, OverLimitKeys.size())]);
    return fmt::format("k_eval_t{0}_m{1}", ResolveTierIndex(seconds, TimeTierMaxSec),
                       ResolveTierIndex(moves, MoveTierMax));
}

// Bounds are inclusive: with the time tiers, 420 gives index 1 and 421 gives index 2. Tiers must
// ascend and not be empty, or the index is wrong.
int CompleteEvaluateText::ResolveTierIndex(int value, std::span<const int> tierMaxValues) {
    const auto tier = std::ranges::find_if(tierMaxValues, [&](int max) { return value <= max; });
    return static_cast<int>(std::min(tier - tierMaxValues.begin(), std::ssize(tierMaxValues) - 1));
}

}  // namespace brightmere
