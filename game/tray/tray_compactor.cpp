/*
 * Plans a compaction from a snapshot of the board and moves the jewels to their new slots. While
 * tray animations run, the request is kept as pending and is run when the flights report the tray
 * settled.
 */
#include "game/tray/tray_compactor.h"

#include "game/board/live_board.h"
#include "game/data/const.h"
#include "game/moves/jewel_flights.h"
#include "game/rules/tray_packing.h"

namespace brightmere {

TrayCompactor::TrayCompactor(LiveBoard& board, JewelFlights& flights) : board_(board), flights_(flights) {
    flights.onTraySettled.Subscribe(scope_, [this] { TryRunPendingCompactBuffer(); });
}

void TrayCompactor::CompactBuffer(bool groupByColor) {
    if (flights_.BufferTrayLayoutAnimationCount() > 0) {
        _compactBufferPending = true;
        _compactBufferPendingGroupByColor = groupByColor;
    } else {
        CompactBufferInternal(groupByColor);
    }
}

void TrayCompactor::TryRunPendingCompactBuffer() {
    // The flag is cleared before the run, so a request that comes in during it stays pending.
    if (std::exchange(_compactBufferPending, false)) CompactBufferInternal(_compactBufferPendingGroupByColor);
}

void TrayCompactor::CompactBufferInternal(bool groupByColor) {
    const auto plan = rules::PlanTrayCompaction(board_.Snapshot(), groupByColor);
    // All the jewels leave their cells before any is seated, since a target slot may still be held
    // by a jewel later in the plan.
    const auto jewels = board_.TakeOffTheirCells(plan);
    int flights = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        Jewel& jewel = *jewels[i];
        flights_.InterruptLayoutMoveIfNeeded(jewel);
        KillTweens(jewel.GetObject(), Finish::Yes);
        jewel.SetCurrentCell(board_.CellAt(plan[i].to));
        if (LiveBoard::RestsOnItsSlot(jewel)) {
            board_.SnapJewelVisualToCurrentCell(jewel);
            jewel.SyncSelectionVisualToCurrentCell();
        } else {
            // The delay counts sliding jewels alone, so those already in place cause no pause.
            flights_.SlideToSlot(jewel, flights++ * Const::CompactBufferDelayFrames * Const::FrameTime);
        }
    }
}

}  // namespace brightmere
