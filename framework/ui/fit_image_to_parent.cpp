/*
 * Sizes the image once and does not follow later changes of the sprite or the parent. Fit reads
 * the parent's size, which layout groups may still have to set, hence the wait of a frame and
 * ArrangeAll before it.
 */
#include "framework/ui/fit_image_to_parent.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/tasks/waits.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace brightmere {

void FitImageToParent::BindFields(Fields& fields) {
    fields("matchWidth", matchWidth);
    fields("matchHeight", matchHeight);
}

void FitImageToParent::OnStart() {
    StartRoutine(FitNextFrame());
}

Task<> FitImageToParent::FitNextFrame() {
    co_await NextFrame();
    LayoutGroup::ArrangeAll();
    Fit();
}

void FitImageToParent::Fit() const {
    SceneObject& object = GetObject();
    if (!object.Parent()) return Console::LogError("需要将图片放置在具有 SceneObject 的父物体下");
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->GetSprite()) return;

    const Vec2 spriteSize = image->GetSprite()->Size();
    const Vec2 fitted = spriteSize * ScaleFor(spriteSize, object.Parent()->Size());
    const Placement& now = object.GetPlacement();
    // A size delta is a plain size only where the two anchors meet, so a stretched axis keeps its
    // present value.
    object.SetSizeDelta({Approximately(now.anchorMin.x, now.anchorMax.x) ? fitted.x : now.sizeDelta.x,
                         Approximately(now.anchorMin.y, now.anchorMax.y) ? fitted.y : now.sizeDelta.y});
}

// A 200 by 100 sprite in a 400 by 400 parent has the factors 2 and 4: both matches give 800 by
// 400, width alone 400 by 200. The floor of 1 keeps a collapsed parent from giving a factor of
// zero.
float FitImageToParent::ScaleFor(Vec2 spriteSize, Vec2 parentSize) const {
    const float toWidth = std::max(parentSize.x, 1.0f) / spriteSize.x;
    const float toHeight = std::max(parentSize.y, 1.0f) / spriteSize.y;
    if (matchWidth && matchHeight) return std::max(toWidth, toHeight);
    if (matchWidth) return toWidth;
    return matchHeight ? toHeight : 1;
}

}  // namespace brightmere
