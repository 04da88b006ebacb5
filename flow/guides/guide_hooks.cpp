/*
 * Passes what happens on the board to the guide controller, looked up afresh for each event, and
 * skips the controller when there is none.
 */
#include "flow/guides/guide_hooks.h"

#include "flow/guides/gameplay_guide_controller.h"

namespace brightmere {

void GameplayGuideHooks::NotifyJewelsSelected(const JewelList& selection) {
    if (auto* guide = GameplayGuideController::Instance()) guide->OnJewelsSelected(selection);
}

void GameplayGuideHooks::NotifyMovedFromBoardToBuffer(const JewelList& jewelsMovedFromBoard) {
    if (auto* guide = GameplayGuideController::Instance())
        guide->OnMovedFromBoardToBuffer(jewelsMovedFromBoard);
    // Stands outside the null check, so the booster tutorials hear of the move even without a
    // controller; with one, the guide has handled it first.
    BoosterTutorialHooks::NotifyJewelsMovedFromBoardToBuffer();
}

void GameplayGuideHooks::NotifyBoardBatchMoveStarted(const GameCell& targetRootSlot, bool wasFromBuffer,
                                                     int colorId, int moveCount) {
    if (auto* guide = GameplayGuideController::Instance()) {
        guide->OnBoardBatchMoveStarted(targetRootSlot, wasFromBuffer, colorId, moveCount);
    }
}

}  // namespace brightmere
