// Hands the presses that an invisible surface catches to the game controller.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace brightmere {

class BoardInputHitRelay final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace brightmere
