#include "game/rules/completion.h"

#include <algorithm>

#include "game/data/const.h"

namespace brightmere::rules {

std::set<int> FullyCompleteColors(const Board& board) {
    std::set<int> colors;
    for (const Cell& cell : board.Cells()) {
        if (cell.IsComplete()) colors.insert(cell.expectedColorId);
    }
    for (const Cell& cell : board.Cells()) {
        if (!cell.IsComplete()) colors.erase(cell.expectedColorId);
    }
    return colors;
}

bool IsEntireBoardSatisfiedNow(const Board& board) {
    return std::ranges::any_of(board.Cells(), &Cell::IsOnBoard) &&
           std::ranges::all_of(board.Cells(),
                               [](const Cell& cell) { return !cell.IsOnBoard() || cell.IsComplete(); });
}

std::optional<GridBounds> TryGetBoardCelebrationCenterRect(const Board& board) {
    GridBounds picture;
    for (const Cell& cell : board.Cells()) {
        if (cell.IsOnBoard()) picture.Include(cell.at);
    }
    if (picture.IsEmpty()) return std::nullopt;
    const GridPos corner = picture.min;
    return GridBounds{{corner.x + (picture.Width() - 1) / 2, corner.y + (picture.Height() - 1) / 2},
                      {corner.x + picture.Width() / 2, corner.y + picture.Height() / 2}};
}

int GetCelebrationChebyshevRingFromCenterRect(GridPos at, GridBounds center) {
    return std::max({0, center.min.x - at.x, at.x - center.max.x, center.min.y - at.y, at.y - center.max.y});
}

float GetWholeLevelCelebrationEndDelayAfterPlayWholeLevelStart(const Board& board) {
    int lastRing = 0;
    if (const auto center = TryGetBoardCelebrationCenterRect(board)) {
        for (const Cell& cell : board.Cells()) {
            if (!cell.IsComplete()) continue;
            lastRing = std::max(lastRing, GetCelebrationChebyshevRingFromCenterRect(cell.at, *center));
        }
    }
    const float frames = lastRing * Const::LevelCompleteCelebrationRingStaggerFrames +
                         Const::LevelCompleteCelebrationRiseHoldFrames +
                         Const::LevelCompleteCelebrationFallFrames +
                         Const::LevelCompleteCelebrationSettleScaleFrames;
    return frames * Const::FrameTime;
}

}  // namespace brightmere::rules
