// What belongs together: the jewels that one tap selects, and the cells that one tap fills.
#pragma once

#include <vector>

#include "game/rules/board.h"

namespace brightmere::rules {

/// The misplaced jewels at rest that have the colour of the one on `root` and touch it, root first. Empty
/// when the jewel on `root` cannot be selected.
std::vector<GridPos> GetBoardConnectedComponent(const Board& board, GridPos root);

/// The unbroken run of one colour around the tray slot `root`: the root, then outwards, left before right.
std::vector<GridPos> TrayRun(const Board& board, GridPos root);

/// The cells that a selection fills when the player taps `root`: the empty cells that expect `colorId` and
/// touch it, nearest first, ties counter-clockwise from straight up.
std::vector<GridPos> TargetRegion(const Board& board, GridPos root, int colorId);

/// Single jewels and pairs are easier to hit, and move first.
bool IsSmallBoardSegment(int size);

/// Answers many questions about group sizes while flooding each group once.
class ComponentSizes {
public:
    explicit ComponentSizes(const Board& board);

    /// `at` must hold a selectable jewel.
    int GetCachedBoardComponentSize(GridPos at);

private:
    const Board& board_;
    GridSet taken_;
    GridMap<int> sizes_;
};

}  // namespace brightmere::rules
