// What graphics and effects draw with. Positions are in the space of the object being painted.
#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/text/glyph.h"

namespace brightmere {

class Sprite;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;
    /// From (0, 0) at the sprite's bottom left to (1, 1) at its top right.
    Vec2 uv;
    Color color;
};

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

/// Applies the object's transform and the alpha of its canvas groups, and picks the resolution of a sprite
/// that suits its size on the display.
class Painter {
public:
    virtual ~Painter() = default;

    /// A whole sprite over `rect`; a null sprite is plain colour.
    virtual void DrawSprite(const Sprite* sprite, const Rect& rect, Color color, Blend blend) = 0;
    /// Any part of a sprite. `spriteSize` is how large all of it would be at this quad's stretch.
    virtual void DrawQuad(const Sprite* sprite, Vec2 spriteSize, const Quad& quad, Blend blend) = 0;
    /// A glyph that starts at `pen` on the baseline, grown all round by `outline` times the font size.
    virtual void DrawGlyph(Glyph glyph, Vec2 pen, float fontSize, float outline, Color color) = 0;
    /// Says that the next frame will look different although nothing in the scene changes.
    virtual void KeepAnimating() = 0;
};

}  // namespace brightmere
