/*
 * Forwards presses, drags and releases to the game controller, which is looked up anew for each
 * event. An event that arrives while there is no controller is dropped.
 */
#include "game/input/board_input_hit_relay.h"

#include "game/game_controller.h"

namespace brightmere {

void BoardInputHitRelay::OnPointerDown(const PointerEvent& event) {
    if (auto* controller = GameController::Instance()) controller->OnBoardPointerDown(event);
}

void BoardInputHitRelay::OnDrag(const PointerEvent& event) {
    if (auto* controller = GameController::Instance()) controller->OnBoardPointerDrag(event);
}

void BoardInputHitRelay::OnPointerUp(const PointerEvent& event) {
    if (auto* controller = GameController::Instance()) controller->OnBoardPointerUp(event);
}

}  // namespace brightmere
