// A handful of confetti, thrown from the object's pivot whenever it is enabled. The pieces slow down, flutter
// to the ground and are gone.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace brightmere {

class Confetti final : public Component {
public:
    void BindFields(Fields& fields) override;
    void OnEnable() override;

private:
    void Throw(const SpriteRef& sprite, Color color) const;

    /// The pieces take these in turn.
    std::vector<SpriteRef> sprites_;
    std::vector<Color> colors_;
    int count_ = 60;
    /// How far the fastest piece flies, in canvas units.
    float reach_ = 700;
    /// The fan that they fly in: its middle counter-clockwise from the right, and its width.
    float directionDegrees_ = 90;
    float spreadDegrees_ = 360;
};

}  // namespace brightmere
