/*
 * Scans all the cells afresh for each question, so an answer holds only until the board changes.
 */
#include "game/rules/completion.h"

#include <algorithm>

namespace brightmere::rules {

bool IsBoardColorFullyComplete(const Board& board, int colorId) {
    return std::ranges::none_of(board.Cells(), [&](const Cell& cell) {
        return cell.IsOnBoard() && cell.expectedColorId == colorId && !cell.IsComplete();
    });
}

std::set<int> FullyCompleteColors(const Board& board) {
    std::set<int> colors;
    for (const Cell& cell : board.Cells()) {
        if (cell.IsComplete()) colors.insert(cell.expectedColorId);
    }
    // One complete cell was enough to enter the set; a colour with an unfinished cell elsewhere
    // leaves it here.
    std::erase_if(colors, [&](int colorId) { return !IsBoardColorFullyComplete(board, colorId); });
    return colors;
}

bool IsEntireBoardSatisfiedNow(const Board& board) {
    // all_of is true when there is nothing to check, so any_of has to rule out a board without
    // cells.
    return std::ranges::any_of(board.Cells(), &Cell::IsOnBoard) &&
           std::ranges::all_of(board.Cells(),
                               [](const Cell& cell) { return !cell.IsOnBoard() || cell.IsComplete(); });
}

}  // namespace brightmere::rules
