// What the three boosters do to a board. Each plan moves no jewel twice and gives no cell two jewels, and
// is empty when the booster has nothing to do.
#pragma once

#include <functional>
#include <vector>

#include "game/rules/board.h"

namespace brightmere::rules {

inline constexpr int WandAreaCells = 6;  ///< The side of the square that the wand fixes.

/// The board cells of a rectangle, in creation order.
std::vector<GridPos> GetCellsInArea(const Board& board, GridPos topLeft, int width, int height);

/// Brings a jewel of the right colour to every unfinished cell of the square, and sends the jewels that
/// were in the way to the cells those came from.
std::vector<Move> PlanMagicWand(const Board& board, GridPos topLeft);

/// Empties the tray onto the picture, pushing whatever is in the way to the first gap on the board.
std::vector<Move> PlanBroom(const Board& board);

/// Answers a uniform index below its argument.
using DrawIndex = std::function<int(int count)>;

/// Puts up to `quota` misplaced board jewels on cells of their colour, by chains of swaps.
std::vector<Move> PlanMagnet(const Board& board, int quota, const DrawIndex& draw);

}  // namespace brightmere::rules
