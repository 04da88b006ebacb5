/*
 * Waits after each refresh and then marks the misplaced jewels on the board, provided that few
 * enough are left. A refresh kills the wait in progress and takes the marks down, so one wait runs
 * at a time. The list of marked jewels lets the clearing touch just those.
 */
#include "game/board/board_hints.h"

#include "game/board/live_board.h"
#include "game/data/const.h"
#include "game/seams/stage_seam.h"

namespace brightmere {
namespace {

// Jewels in the tray count too, but not those without a cell or in a slot that is still locked.
bool IsIncompleteJewel(const Jewel& jewel) {
    const GameCell* cell = jewel.CurrentCell();
    return cell && !cell->IsLockedByProgression() && !jewel.IsComplete();
}

bool IsIncompleteBoardJewel(const Jewel& jewel) {
    return IsIncompleteJewel(jewel) && !jewel.IsInTray();
}

}  // namespace

// The jewels are counted only when the wait is over, since every landing comes through here.
void BoardHints::RefreshBoardIncompleteJewelHints() {
    CancelBoardHintRefreshSchedule();
    _boardHintRefreshDelayTween = DelayedCall(scope_, Const::JewelHintShowDelaySeconds, Clock::Unscaled,
                                              [this] { ApplyBoardIncompleteJewelHintsNow(); });
}

void BoardHints::CancelBoardHintRefreshSchedule() {
    _boardHintRefreshDelayTween.Kill();
    ClearAllBoardIncompleteJewelHints();
}

void BoardHints::ClearAllBoardIncompleteJewelHints() {
    // With nothing marked, no jewel was moved to the front, and restoring the sibling order can be
    // skipped.
    if (hinted_.empty()) return;
    for (const auto& jewel : std::exchange(hinted_, {})) {
        if (jewel) jewel->HideBoardHintIdleFx();
    }
    board_.RefreshBoardJewelSiblingOrder();
}

bool BoardHints::ShouldScheduleBoardIncompleteJewelHints() const {
    if (StageSeam::Current().IsGameCompleteStage()) return false;
    int incomplete = 0;
    for (const auto& jewel : board_.AllJewels()) {
        // Exactly the maximum still passes. Were it 5, four jewels on the board and two in the
        // tray would make 6 and stop the marking.
        if (IsIncompleteJewel(*jewel) && ++incomplete > Const::JewelHintMaxIncompleteCount) return false;
    }
    return incomplete > 0;
}

void BoardHints::ApplyBoardIncompleteJewelHintsNow() {
    if (!ShouldScheduleBoardIncompleteJewelHints()) return;
    for (const auto& jewel : board_.AllJewels()) {
        if (!IsIncompleteBoardJewel(*jewel)) continue;
        jewel->ShowBoardHintIdleFx();
        // The mark reaches beyond its cell, where the neighbours drawn later would cover it.
        jewel->GetObject().SetAsLastSibling();
        hinted_.push_back(jewel);
    }
}

}  // namespace brightmere
