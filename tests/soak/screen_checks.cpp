/*
 * Holds one snapshot of the game against a list of rules and gives the first broken one as text.
 * It has no memory, so the caller must judge whether a fault lasts. `IsLeftToThePlayer` also asks
 * the live tutorial controller, so the snapshot should be a current one.
 */
#include "tests/soak/screen_checks.h"

#include <algorithm>

#include "flow/guides/booster_use_tutorial_controller.h"

namespace brightmere::testing {
namespace {

bool IsLeftToThePlayer(const drive::GameState& state) {
    if (!state.popups.empty() || state.hand || state.wand) return false;
    if (state.procedure == "HomeProcedure") return true;
    // The controller is asked last, and so never on the home screen.
    return state.stage == "GamePlayState" && state.board && state.board->moving == 0 &&
           !BoosterUseTutorialController::Instance()->IsBlockingGameSettingsButton();
}

}  // namespace

std::optional<std::string> FindScreenFault(const drive::GameState& state) {
    // While an ad shows, none of the rules below apply.
    if (state.ad) return std::nullopt;
    const auto isOpen = [&](std::string_view popup) { return std::ranges::count(state.popups, popup) > 0; };
    const bool isWon = state.stage == "GameCompleteState";

    // Catches both a pause without its dialog and a dialog without its pause. Outside a level
    // there is no stage, so an open dialog is a fault there too.
    if ((state.stage == "GamePauseState") != isOpen("GameSettingDialog"))
        return "the pause and its dialog have come apart";
    if (isOpen("SuccessPanel") && !isWon) return "the success popup is open without a win";
    if (isOpen("LoadPanel") && state.stage != "GameLoadState") return "the curtain stays down";
    if (isOpen("AdLoadPanel")) return "the ad's blocker stays up";
    if (isOpen("BoosterUnlockDialog") && !state.stage) return "a booster is offered outside its level";
    if (state.banner && (isWon || !state.stage)) return "the banner shows outside play";
    if (state.wand && isWon) return "the wand's frame lies on the finished picture";
    if (state.hand && isWon) return "a tutorial outlasts its level";
    // Finds the first disabled button, which counts as a fault only when nothing else is claiming
    // the player's attention.
    const auto dead = std::ranges::find(state.buttons, false, &drive::ButtonState::enabled);
    if (IsLeftToThePlayer(state) && dead != state.buttons.end()) return dead->name + " stays dead";
    return std::nullopt;
}

}  // namespace brightmere::testing
