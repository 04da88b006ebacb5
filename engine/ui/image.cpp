/*
 * Paint settles the rectangle, fits it to the sprite's shape if asked, and then takes one of four
 * ways: a material's shader, nine slices, a partly filled quad or a whole sprite. Slicing and
 * filling both work on Spans, which tie a stretch of the rectangle to a stretch of the sprite, so
 * that cutting one cuts the other alike.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace brightmere {
namespace {

/// A stretch of one axis of the rectangle, and the part of the sprite that it shows.
struct Span {
    float from = 0;
    float to = 0;
    float uvFrom = 0;
    float uvTo = 1;

    bool IsEmpty() const { return to <= from; }
    // Cutting 0 to 100 at 25 leaves 0 to 25 and the first quarter of the sprite's stretch. A limit
    // at or before the start gives an empty span, which PaintPart skips.
    Span CutAt(float limit) const {
        if (to <= limit || IsEmpty()) return *this;
        return {from, limit, uvFrom, Lerp(uvFrom, uvTo, (limit - from) / (to - from))};
    }
};

/// The two borders and the middle of one axis. Borders that have no room shrink together.
std::array<Span, 3> Slice(float from, float to, float firstBorder, float lastBorder, float spriteLength) {
    const float borders = firstBorder + lastBorder;
    // With borders of 20 and 20 in a length of 30, fit is 0.75: each border takes 15 and the
    // middle is empty. The parts of the sprite they show do not change, so the borders are
    // squeezed, not cropped.
    const float fit = borders > 0 ? std::min(1.0f, (to - from) / borders) : 1;
    const Span middle{from + firstBorder * fit, to - lastBorder * fit, firstBorder / spriteLength,
                      1 - lastBorder / spriteLength};
    return {Span{from, middle.from, 0, middle.uvFrom}, middle, Span{middle.to, to, middle.uvTo, 1}};
}

void PaintPart(const Surface& surface, Vec2 spriteSize, const Span& x, const Span& y, Painter& painter) {
    if (x.IsEmpty() || y.IsEmpty()) return;
    const Quad quad{{{{x.from, y.from}, {x.uvFrom, y.uvFrom}, surface.color},
                     {{x.from, y.to}, {x.uvFrom, y.uvTo}, surface.color},
                     {{x.to, y.to}, {x.uvTo, y.uvTo}, surface.color},
                     {{x.to, y.from}, {x.uvTo, y.uvFrom}, surface.color}}};
    painter.DrawQuad(surface.sprite, spriteSize, quad, surface.blend);
}

void PaintSliced(const Surface& surface, float rightLimit, Painter& painter) {
    const auto [min, max] = surface.rect;
    const SpriteBorder& border = surface.sprite->Border();
    const Vec2 size = surface.sprite->Size();
    const auto columns = Slice(min.x, max.x, border.left, border.right, size.x);
    // Without side borders the sprite is a strip, as sharp as it is wide; a larger picture would speckle.
    const Vec2 shown = border.left + border.right > 0 ? size : size * (surface.rect.Width() / size.x);
    // The fill limit runs along x, so only columns are cut; rows keep their height.
    for (const Span& row : Slice(min.y, max.y, border.bottom, border.top, size.y)) {
        for (const Span& column : columns) PaintPart(surface, shown, column.CutAt(rightLimit), row, painter);
    }
}

Rect FitInside(const Rect& rect, Vec2 shape, Vec2 pivot) {
    // The smaller ratio wins: a shape of 100 by 50 in 200 by 200 becomes 200 by 100. Of the 100
    // left over in height, a pivot of 0.5 puts half below.
    const Vec2 size = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y);
    const Vec2 min = rect.min + (rect.Size() - size) * pivot;
    return {min, min + size};
}

}  // namespace

void Image::SetSprite(SpriteRef sprite) {
    ChangeLook(sprite_, std::move(sprite));
}

void Image::SetType(ImageType type) {
    ChangeLook(type_, type);
}

void Image::SetPreserveAspect(bool preserve) {
    ChangeLook(preserveAspect_, preserve);
}

void Image::SetFillAmount(float amount) {
    // Clamped first, so that asking for 2 on a full image counts as no change.
    ChangeLook(fillAmount_, std::clamp(amount, 0.0f, 1.0f));
}

void Image::SetMaterial(MaterialRef material) {
    ChangeLook(material_, std::move(material));
}

void Image::SetNativeSize() {
    if (sprite_) GetObject().SetSize(sprite_->Size());
}

void Image::Paint(Painter& painter) const {
    Surface surface{sprite_.get(), GetObject().LocalRect(), GetColor(),
                    additive_ ? Blend::Additive : Blend::Normal};
    // A reference into the surface, so that the fitted rectangle below also reaches the shader and
    // PaintSliced.
    Rect& rect = surface.rect;
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const bool sliced = sprite_ && type_ == ImageType::Sliced;
    if (sprite_ && preserveAspect_ && !sliced) rect = FitInside(rect, sprite_->Size(), GetObject().Pivot());
    // Taken after the fitting, so the fill is a share of the visible sprite: from 10 to 110, an
    // amount of 0.25 ends at 35.
    const float rightLimit = Lerp(rect.min.x, rect.max.x, fillAmount_);

    // A shader other than the default comes before slicing and filling, and is handed the surface
    // without the limit.
    if (material_ && material_->GetShader().name != Shader::DefaultName) {
        material_->GetShader().paint(*material_, surface, painter);
    } else if (sliced) {
        PaintSliced(surface, rightLimit, painter);
    } else if (fillAmount_ < 1) {
        const Span shown = Span{rect.min.x, rect.max.x}.CutAt(rightLimit);
        PaintPart(surface, rect.Size(), shown, {rect.min.y, rect.max.y}, painter);
    } else {
        painter.DrawSprite(surface.sprite, rect, surface.color, surface.blend);
    }
}

void Image::BindFields(Fields& fields) {
    Graphic::BindFields(fields);
    fields("sprite", sprite_);
    fields("material", material_);
    fields("type", type_);
    fields("preserveAspect", preserveAspect_);
    fields("additive", additive_);
    fields("fillAmount", fillAmount_);
}

}  // namespace brightmere
