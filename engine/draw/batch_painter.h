// The painter of one frame: it turns shapes into the quads of a draw list, and leaves out what cannot be
// seen.
#pragma once

#include <array>

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/painter.h"

namespace brightmere {

class BatchPainter final : public Painter {
public:
    /// The game's screen is stretched over `viewportSize` pixels of the display.
    BatchPainter(Atlas& atlas, DrawList& list, Vec2 viewportSize);

    /// Applies to everything drawn until the next call.
    void BeginObject(const Affine& localToWorld, float alpha);
    bool IsAnimating() const { return animating_; }
    /// Must be called before painting again once the atlas may have been emptied.
    void ForgetRegions() { lastRegion_ = {}; }

    void DrawSprite(const Sprite* sprite, const Rect& rect, Color color, Blend blend) override;
    void DrawQuad(const Sprite* sprite, Vec2 spriteSize, const Quad& quad, Blend blend) override;
    void DrawGlyph(Glyph glyph, Vec2 pen, float fontSize, float outline, Color color) override;
    void KeepAnimating() override { animating_ = true; }

private:
    using Points = std::array<Vec2, 4>;

    Points ToPixels(const Rect& rect) const;
    bool IsInView(const Points& points) const;
    SDL_Color Premultiplied(Color color, Blend blend) const;
    const AtlasRegion& RegionOf(const Sprite* sprite, Vec2 spriteSize);
    void AddWhole(const AtlasRegion& region, const Points& points, SDL_Color color);

    Atlas& atlas_;
    DrawList& list_;
    Vec2 viewportSize_;
    Affine worldToPixels_;
    Affine localToPixels_;
    Vec2 pixelsPerUnit_;
    float alpha_ = 1;
    bool animating_ = false;

    /// The region last found, and for what. Neighbours on a board mostly share a sprite and a size, and
    /// finding a region takes a search of the sprite's pictures and of the atlas.
    struct LastRegion {
        const Sprite* sprite = nullptr;
        Vec2 pixels;
        const AtlasRegion* region = nullptr;
    };
    LastRegion lastRegion_;
};

}  // namespace brightmere
