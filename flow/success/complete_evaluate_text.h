// The line of praise under a finished picture, chosen by how long the level took and how many moves.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace brightmere {

class CompleteEvaluateText {
public:
    static constexpr int OverLimitMoveCount = 500;
    static constexpr int OverLimitTimeSec = 1500;
    static constexpr std::array TimeTierMaxSec{180, 420, 720, 1020, OverLimitTimeSec};
    static constexpr std::array MoveTierMax{100, 200, 300, 400, OverLimitMoveCount};
    static constexpr std::array<std::string_view, 3> OverLimitKeys{
        "k_eval_over_limit_1", "k_eval_over_limit_2", "k_eval_over_limit_3"};

    /// For the level just played, in the player's language.
    static std::string Resolve();
    /// The first tier that holds `value`, else the last.
    static int ResolveTierIndex(int value, std::span<const int> tierMaxValues);

private:
    static std::string TermFor(int moves, int seconds);
};

}  // namespace brightmere
