// A ribbon that marks where its object has just been.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

namespace brightmere {

/// Its sprite is stretched from the tail (left) to the head (right); it narrows and fades towards the tail.
class Trail final : public Graphic {
public:
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    void Clear();

    void Paint(Painter& painter) const override;
    void BindFields(Fields& fields) override;
    void OnLateUpdate() override;

private:
    struct Point {
        Vec2 world;
        double gameTime = 0;
    };

    SpriteRef sprite_;
    /// How long a point lasts, in scaled time.
    float seconds_ = 0.15f;
    /// At the head, in the object's own units.
    float width_ = 100;
    bool additive_ = false;
    bool emitting_ = true;
    std::vector<Point> points_;
};

}  // namespace brightmere
