#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace brightmere {

void Graphic::SetColor(Color color) {
    if (std::exchange(color_, color) != color) GetObject().MarkPictureChanged();
}

void Graphic::BindFields(Fields& fields) {
    fields("color", color_);
    fields("raycastTarget", raycastTarget_);
}

void Graphic::OnEnable() {
    GetObject().MarkPictureChanged();
}

void Graphic::OnDisable() {
    GetObject().MarkPictureChanged();
}

}  // namespace brightmere
