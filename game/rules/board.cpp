/*
 * Builds the snapshot's index from positions to cells, so that a lookup needs no search through
 * the list.
 */
#include "game/rules/board.h"

#include <utility>

namespace brightmere::rules {

Board::Board(std::vector<Cell> cells, std::vector<GridPos> jewels)
    : cells_(std::move(cells)), jewels_(std::move(jewels)) {
    // The bounds must be complete before the index is made from them. A position without a cell
    // keeps -1, which Find turns into null.
    for (const Cell& cell : cells_) bounds_.Include(cell.at);
    indexAt_ = GridMap<int>(bounds_, -1);
    for (int index = 0; const Cell& cell : cells_) indexAt_.Set(cell.at, index++);
}

bool Board::IsEmptySeatOf(GridPos at, int colorId) const {
    const Cell* cell = Find(at);
    return cell && cell->IsOnBoard() && cell->IsEmpty() && cell->expectedColorId == colorId;
}

}  // namespace brightmere::rules
