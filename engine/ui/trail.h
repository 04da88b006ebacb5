// A ribbon that marks where its object has just been.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/painter.h"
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
    void OnDisable() override;

private:
    struct Point {
        Vec2 world;
        double gameTime = 0;
    };

    /// The two edges of the ribbon at one of its points.
    std::array<Vertex, 2> Rib(size_t index, const Affine& toLocal) const;

    SpriteRef sprite_;
    /// How long a point lasts, in scaled time.
    float seconds_ = 0.15f;
    /// At the head, in the object's own units.
    float width_ = 100;
    bool additive_ = false;
    bool emitting_ = true;
    std::vector<Point> points_;
    std::optional<Point> lastSeen_;
};

}  // namespace brightmere
