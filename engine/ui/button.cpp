/*
 * Passes a click on to onClick if the button is enabled, interactable and not blocked by a canvas
 * group at the moment of the click.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace brightmere {

bool Button::IsClickable() const {
    return IsActiveAndEnabled() && interactable_ && CanvasGroup::AllowsInteraction(GetObject());
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsClickable()) onClick.Raise();
}

void Button::BindFields(Fields& fields) {
    fields("interactable", interactable_);
}

}  // namespace brightmere
