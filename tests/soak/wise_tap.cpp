/*
 * Picks one tap for a snapshot, going from what covers the screen to the move on the board, and
 * leaves the tapping to the caller.
 */
#include "tests/soak/wise_tap.h"

#include <array>

#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

// The order is the priority: the first button that can be clicked wins.
constexpr std::array WaysOnward{"Ad.Close",
                                "DebugPanel.closeButton",
                                "PrivacyDialog.MainButton",
                                "RateDialog.m_CloseBtn",
                                "BoosterUnlockDialog.MainButton",
                                "SettingDialog.CloseButton",
                                "GameSettingDialog.CloseButton",
                                "SuccessPanel.NextLevelBtn",
                                "HomePanel.NextLevelBtn"};

}  // namespace

std::optional<Vec2> WiseTap(const drive::GameState& state) {
    for (const char* button : WaysOnward) {
        if (CanClick(state, button)) return FindButton(state, button)->at;
    }
    // Reached when no button above can be clicked. A popup that is still open then means waiting,
    // not tapping the board beneath it.
    if (!state.board || state.stage != "GamePlayState" || !state.popups.empty() || state.ad)
        return std::nullopt;
    // The wand's target goes before a tutorial's hand, and the solver is asked only when neither
    // is there.
    if (state.wand) return state.wand->at;
    return state.hand ? state.hand : drive::NextTap(*state.board);
}

}  // namespace brightmere::testing
