// Which slot each parked jewel gets. The tray is kept without gaps, and arrivals join their own colour.
#pragma once

#include <span>
#include <vector>

#include "game/rules/board.h"

namespace brightmere::rules {

/// The unlocked slots in tray order.
std::vector<GridPos> GetSortedUnlockedBufferCells(const Board& board);

int CountFreeSlots(const Board& board);

/// The whole tray, slot by slot, once the board jewels `incoming` have joined it behind the last jewel of
/// their colour. They are of one colour and must fit. Jewels that keep their slot are listed too.
std::vector<Move> PlanTrayInsertion(const Board& board, std::span<const GridPos> incoming);

/// The whole tray, slot by slot, with its gaps closed; empty when it is that way already.
std::vector<Move> PlanTrayCompaction(const Board& board, bool groupByColor);

}  // namespace brightmere::rules
