/*
 * Enters the enabled graphic in its object's Visuals and has the picture redrawn when the look
 * changes.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace brightmere {

void Graphic::SetColor(Color color) {
    ChangeLook(color_, color);
}

void Graphic::BindFields(Fields& fields) {
    fields("color", color_);
    fields("raycastTarget", raycastTarget_);
}

void Graphic::OnEnable() {
    GetObject().Visuals().graphic = this;
    MarkLookChanged();
}

void Graphic::OnDisable() {
    // Leaves the entry alone if another graphic has replaced this one.
    if (GetObject().Visuals().graphic == this) GetObject().Visuals().graphic = nullptr;
    MarkLookChanged();
}

}  // namespace brightmere
