// When a colour or the whole picture is finished.
#pragma once

#include <set>

#include "game/rules/board.h"

namespace brightmere::rules {

/// True as well for a colour that the picture does not use.
bool IsBoardColorFullyComplete(const Board& board, int colorId);

/// The colours that some cell expects, and whose cells are all complete.
std::set<int> FullyCompleteColors(const Board& board);

/// A board without cells is never satisfied.
bool IsEntireBoardSatisfiedNow(const Board& board);

}  // namespace brightmere::rules
