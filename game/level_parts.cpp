/*
 * Builds the parts that share one board, stops them together between attempts, and sets out the
 * jewels for a new one.
 */
#include "game/level_parts.h"

#include "game/rules/completion.h"

namespace brightmere {

// Later parts take earlier ones by reference, so the members must be declared in this order too:
// C++ initialises by declaration, not by this list.
LevelParts::LevelParts(const BoardAssets& assets, SceneObject& poolRoot, BoardLayers layers)
    : board(assets, poolRoot, layers),
      tray(assets, board),
      unlocker(assets, board, tray),
      hints(board),
      flights(board, hints),
      compactor(board, flights) {}

void LevelParts::Halt() {
    // Dropped before the flights stop, because a pending compaction waits for them to end.
    compactor.ClearPendingCompactBuffer();
    flights.StopAllJewelMotion();
    unlocker.CancelBufferUnlockAnimation();
    hints.CancelBoardHintRefreshSchedule();
    colors = {};
}

void LevelParts::LayOutJewels(const LevelData::Rows& rows) {
    board.RecycleAllJewelsOnly();
    for (const auto& cell : board.AllCells()) {
        const GridPos at = cell->GridPosition();
        // The cells include the tray's slots, which the rows do not describe, so the type is
        // tested before the rows are indexed.
        if (cell->Type() == CellType::Board && rows[at.y][at.x] != NoColor)
            board.InstantiateJewel(rows[at.y][at.x], *cell);
    }
    tray.OpenSlots(rules::InitialUnlockedBufferSlots);
}

void LevelParts::RefreshInitiallyCompleteColorsBufferUnlockRule() {
    colors.bufferUnlockSkipForInitiallyCompleteColors = rules::FullyCompleteColors(board.Snapshot());
}

}  // namespace brightmere
