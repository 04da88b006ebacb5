/*
 * Measures the active children, then places them one after another so that the whole line is
 * centred on the object.
 */
#include "engine/ui/layout_group.h"

#include <ranges>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brightmere {

void LayoutGroup::Arrange() const {
    const bool isRow = axis_ == Axis::Horizontal;
    const auto extent = [&](const SceneObject& child) {
        return isRow ? child.SizeDelta().x : child.SizeDelta().y;
    };
    auto children = GetObject().Children() | std::views::filter(&SceneObject::ActiveSelf);

    // Starts one gap short, as n children have n - 1 gaps. Widths of 100 and 50 with a spacing of
    // 10 make 160, so the line runs from -80 to 80 and the centres lie at -30 and 55.
    float total = -spacing_;
    for (const SceneObject& child : children) total += extent(child) + spacing_;

    float edge = -total / 2;
    for (SceneObject& child : children) {
        const float middle = edge + extent(child) / 2;
        // y points up, so a column counts downwards.
        const Vec2 center = isRow ? Vec2{middle, 0} : Vec2{0, -middle};
        child.SetAnchors(Vec2::All(0.5f), Vec2::All(0.5f));
        // The position is that of the pivot: a child 100 wide with pivot 0 is placed 50 left of
        // its centre.
        child.SetAnchoredPosition(center + child.SizeDelta() * (child.Pivot() - Vec2::All(0.5f)));
        edge += extent(child) + spacing_;
    }
}

void LayoutGroup::ArrangeAll() {
    Scene::Current().ForEachComponent<LayoutGroup>([](const LayoutGroup& group) {
        if (group.IsEnabled()) group.Arrange();
    });
}

void LayoutGroup::BindFields(Fields& fields) {
    fields("axis", axis_);
    fields("spacing", spacing_);
}

}  // namespace brightmere
