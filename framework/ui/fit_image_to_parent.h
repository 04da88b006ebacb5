// Sizes the image on its object to the parent's rectangle, keeping the sprite's proportions.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace brightmere {

/// Fits once, a frame after it starts, and leaves stretched axes alone. With both matches the image covers
/// its parent.
class FitImageToParent final : public Component {
public:
    void BindFields(Fields& fields) override;
    void OnStart() override;

    bool matchWidth = true;
    bool matchHeight = true;

private:
    Task<> FitNextFrame();
    void Fit() const;
    float ScaleFor(Vec2 spriteSize, Vec2 parentSize) const;
};

}  // namespace brightmere
