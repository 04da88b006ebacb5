// When a colour or the whole picture is finished, and how the celebration spreads from the board's centre.
#pragma once

#include <optional>
#include <set>

#include "game/rules/board.h"

namespace brightmere::rules {

/// The colours that some cell expects, and whose cells are all complete.
std::set<int> FullyCompleteColors(const Board& board);

/// A board without cells is never satisfied.
bool IsEntireBoardSatisfiedNow(const Board& board);

/// The middle one or two columns and rows of the picture; nothing without board cells.
std::optional<GridBounds> TryGetBoardCelebrationCenterRect(const Board& board);

/// How many cells `at` lies outside `center`, a diagonal step counting as one.
int GetCelebrationChebyshevRingFromCenterRect(GridPos at, GridBounds center);

/// Seconds from the start of the whole-board celebration until its outermost jewel has settled.
float GetWholeLevelCelebrationEndDelayAfterPlayWholeLevelStart(const Board& board);

}  // namespace brightmere::rules
