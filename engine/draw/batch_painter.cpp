#include "engine/draw/batch_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite.h"
#include "engine/runtime/screen.h"

namespace brightmere {
namespace {

/// Enlarging a picture by this little costs less sharpness than shrinking the next larger one.
constexpr float MaxEnlargement = 1.03f;

/// Glyphs come in these sizes only, so that a label that grows or pulses reuses them.
constexpr std::array GlyphSizesInPixels{16, 23, 32, 45, 64, 90, 128, 181, 256};
/// Small glyphs are shrunk from a larger size, since filtering at their own size would blur thin strokes.
constexpr float GlyphOversampling = 1.4f;
constexpr float LargestOversampledPixels = 90;

size_t PictureFor(const Sprite& sprite, Vec2 pixels) {
    const auto& pictures = sprite.Pictures();
    const Vec2 least = pixels / MaxEnlargement;
    size_t index = 0;
    while (index + 1 < pictures.size() && static_cast<float>(pictures[index + 1].width) >= least.x &&
           static_cast<float>(pictures[index + 1].height) >= least.y) {
        ++index;
    }
    return index;
}

int GlyphSizeFor(float pixels) {
    const float wanted = std::max(pixels, std::min(pixels * GlyphOversampling, LargestOversampledPixels));
    const auto isEnough = [&](int size) { return static_cast<float>(size) >= wanted; };
    return *std::find_if(GlyphSizesInPixels.begin(), GlyphSizesInPixels.end() - 1, isEnough);
}

float Saturate(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// For a saturated fraction. Adding a half before the cast rounds it as `lround` would, without a call into
/// the maths library for each channel of each shape.
Uint8 ToByte(float fraction) {
    return static_cast<Uint8>(fraction * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings): never negative
}

bool IsInvisible(SDL_Color color) {
    return (color.r | color.g | color.b | color.a) == 0;
}

SDL_Vertex Corner(Vec2 position, SDL_Color color, float u, float v) {
    return {{position.x, position.y}, color, {u, v}};
}

}  // namespace

BatchPainter::BatchPainter(Atlas& atlas, DrawList& list, Vec2 viewportSize)
    : atlas_(atlas), list_(list), viewportSize_(viewportSize) {
    const Vec2 scale =
        Vec2{viewportSize.x / Screen::Size().x, viewportSize.y / Screen::Size().y} * Camera::PixelsPerUnit();
    worldToPixels_ = {{scale.x, 0}, {0, -scale.y}, viewportSize / 2};
}

void BatchPainter::BeginObject(const Affine& localToWorld, float alpha) {
    localToPixels_ = worldToPixels_ * localToWorld;
    pixelsPerUnit_ = {Length(localToPixels_.xAxis), Length(localToPixels_.yAxis)};
    alpha_ = alpha;
}

void BatchPainter::DrawSprite(const Sprite* sprite, const Rect& rect, Color color, Blend blend) {
    const SDL_Color tint = Premultiplied(color, blend);
    const Points points = ToPixels(rect);
    if (IsInvisible(tint) || !IsInView(points)) return;
    AddWhole(RegionOf(sprite, rect.Size()), points, tint);
}

void BatchPainter::DrawQuad(const Sprite* sprite, Vec2 spriteSize, const Quad& quad, Blend blend) {
    Points points;
    std::array<SDL_Color, 4> tints{};
    for (size_t i = 0; i < quad.size(); ++i) {
        points[i] = localToPixels_.Point(quad[i].position);
        // Corners mostly share their colour.
        tints[i] =
            i > 0 && quad[i].color == quad[i - 1].color ? tints[i - 1] : Premultiplied(quad[i].color, blend);
    }
    if (std::ranges::all_of(tints, IsInvisible) || !IsInView(points)) return;
    const AtlasRegion& region = RegionOf(sprite, spriteSize);
    if (!region.texture) return;

    DrawList::Corners corners;
    for (size_t i = 0; i < quad.size(); ++i) {
        // Beyond the sprite's edge lie its neighbours in the atlas.
        const Vec2 uv =
            region.uv.min + region.uv.Size() * Vec2{Saturate(quad[i].uv.x), Saturate(quad[i].uv.y)};
        corners[i] = Corner(points[i], tints[i], uv.x, uv.y);
    }
    list_.Add(*region.texture, false, corners);
}

void BatchPainter::DrawGlyph(Glyph glyph, Vec2 pen, float fontSize, float outline, Color color) {
    const SDL_Color tint = Premultiplied(color, Blend::Normal);
    const Vec2 reach = Vec2::All(2 * fontSize);
    if (IsInvisible(tint) || !IsInView(ToPixels({pen - reach, pen + reach}))) return;

    const int size = GlyphSizeFor(fontSize * std::max(pixelsPerUnit_.x, pixelsPerUnit_.y));
    const auto& [region, bounds] = atlas_.Find(glyph, size, outline);
    AddWhole(region, ToPixels({pen + bounds.min * fontSize, pen + bounds.max * fontSize}), tint);
}

BatchPainter::Points BatchPainter::ToPixels(const Rect& rect) const {
    return {localToPixels_.Point(rect.min), localToPixels_.Point({rect.min.x, rect.max.y}),
            localToPixels_.Point(rect.max), localToPixels_.Point({rect.max.x, rect.min.y})};
}

bool BatchPainter::IsInView(const Points& points) const {
    // An absurd scale or size overflows, and what a driver does with such a corner is anyone's guess.
    const Vec2 sum = points[0] + points[1] + points[2] + points[3];
    if (!std::isfinite(sum.x + sum.y)) return false;
    const Rect box =
        Rect{points[0], points[0]}.Including(points[1]).Including(points[2]).Including(points[3]);
    return box.max.x > 0 && box.max.y > 0 && box.min.x < viewportSize_.x && box.min.y < viewportSize_.y &&
           box.Width() > 0 && box.Height() > 0;
}

SDL_Color BatchPainter::Premultiplied(Color color, Blend blend) const {
    const float alpha = Saturate(color.a * alpha_);
    return {ToByte(Saturate(color.r) * alpha), ToByte(Saturate(color.g) * alpha),
            ToByte(Saturate(color.b) * alpha), blend == Blend::Additive ? Uint8{0} : ToByte(alpha)};
}

const AtlasRegion& BatchPainter::RegionOf(const Sprite* sprite, Vec2 spriteSize) {
    if (!sprite) return atlas_.White();
    const Vec2 pixels = spriteSize * pixelsPerUnit_;
    LastRegion& last = lastRegion_;
    if (last.region && last.sprite == sprite && last.pixels == pixels) return *last.region;
    last = {sprite, pixels, &atlas_.Find(*sprite, PictureFor(*sprite, pixels))};
    return *last.region;
}

void BatchPainter::AddWhole(const AtlasRegion& region, const Points& points, SDL_Color color) {
    if (!region.texture) return;
    const auto [min, max] = region.uv;
    list_.Add(*region.texture, region.opaque && color.a == SDL_ALPHA_OPAQUE,
              {Corner(points[0], color, min.x, min.y), Corner(points[1], color, min.x, max.y),
               Corner(points[2], color, max.x, max.y), Corner(points[3], color, max.x, min.y)});
}

}  // namespace brightmere
