// The whole game's fresh world: the board's, the SDK's and the flow's own, for tests that start the game.
#pragma once

#include "flow/guides/guide_hooks.h"
#include "flow/procedures/game_procedure.h"
#include "tests/support/fresh_game.h"
#include "tests/support/fresh_sdk.h"

namespace brightmere::testing {

inline void ResetFlow() {
    ResetGame();
    ResetSdk();
    GameProcedure::SetLoadPanelTransitionEnabled(true);
    BoosterTutorialHooks::OnUnlockRewardClaimed.Clear();
    BoosterTutorialHooks::OnJewelsMovedFromBoardToBuffer.Clear();
    BoosterTutorialHooks::OnMagicWandConsumedAfterSuccessfulCast.Clear();
    BoosterTutorialHooks::OnBoosterConsumedAfterSuccessfulUse.Clear();
    BoosterTutorialHooks::OnBoosterInteractStarted.Clear();
}

}  // namespace brightmere::testing
