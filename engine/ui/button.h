// Raises an event when its object is clicked. It has no looks of its own.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace brightmere {

/// It needs a graphic that is a raycast target, on its object or below it.
class Button final : public Component, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    /// A button that is off still catches presses, so that they reach nothing behind it.
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Enabled and interactable, along with every canvas group above it.
    bool IsClickable() const;

    void OnPointerClick(const PointerEvent& event) override;
    void BindFields(Fields& fields) override;

    Signal<> onClick;

private:
    bool interactable_ = true;
};

}  // namespace brightmere
