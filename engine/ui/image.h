// A sprite, or a plain colour, that fills its object's rectangle.
#pragma once

#include <array>
#include <string_view>

#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

namespace brightmere {

/// A sliced image keeps the sprite's border at its native size, as far as there is room, and stretches
/// the middle.
enum class ImageType { Simple, Sliced };

constexpr std::array<std::string_view, 2> EnumNames(ImageType) {
    return {"Simple", "Sliced"};
}

class Image final : public Graphic {
public:
    const SpriteRef& GetSprite() const { return sprite_; }
    /// Without one the image is a plain rectangle of its colour.
    void SetSprite(SpriteRef sprite);
    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    /// Fits a simple sprite inside the rectangle, aligned by the pivot, instead of stretching it.
    void SetPreserveAspect(bool preserve);
    /// How much of the image is shown, from the left: 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// Null for an image without an effect.
    const MaterialRef& GetMaterial() const { return material_; }
    void SetMaterial(MaterialRef material);

    /// Gives the object the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter) const override;
    void BindFields(Fields& fields) override;

private:
    SpriteRef sprite_;
    MaterialRef material_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    /// Adds its light to what lies behind.
    bool additive_ = false;
    float fillAmount_ = 1;
};

}  // namespace brightmere
