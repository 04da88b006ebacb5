/*
 * Turns sprite pictures and glyphs into texture regions on first request and remembers them by
 * key. Once the shared page is full, new requests for it return empty regions until `MakeRoom`
 * starts it afresh, after which they have to be looked up again. `EndFrame` has to close each
 * frame, since it resets the marks that decide which large pictures go and whether the page grows.
 */
#include "engine/draw/atlas.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/draw/pixels.h"
#include "engine/draw/sprite.h"
#include "engine/text/font_set.h"

namespace brightmere {
namespace {

constexpr int FirstPageSide = 2048;
constexpr int LargestPageSide = 4096;
constexpr int LargestAreaOnPage = 400 * 400;
/// Twelve megabytes.
constexpr int SpareLargeArea = 3'000'000;
/// Outlines that differ by less than one such part of an em look the same.
constexpr float OutlineStepsPerEm = 1000;

// The side limit catches long, thin pictures: 1500 by 100 is under the area limit, but 1500
// exceeds 1024.
bool IsLarge(const SpritePicture& picture) {
    return picture.width * picture.height > LargestAreaOnPage ||
           std::max(picture.width, picture.height) > FirstPageSide / 2;
}

uint64_t KeyOf(const Sprite& sprite, size_t pictureIndex) {
    return uint64_t{sprite.Serial()} << 32U | pictureIndex;
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer) : renderer_(&renderer) {
    StartPage(FirstPageSide);
}

const AtlasRegion& Atlas::Find(const Sprite& sprite, size_t pictureIndex) {
    const uint64_t key = KeyOf(sprite, pictureIndex);
    if (IsLarge(sprite.Pictures()[pictureIndex])) {
        // A damaged picture keeps an empty entry, so it is not decoded and reported on each draw.
        const auto [large, isNew] = largePictures_.try_emplace(key);
        if (isNew) large->second = MakeLarge(Unpack(sprite, pictureIndex));
        large->second.inUse = true;
        return large->second.region;
    }
    const auto [entry, isNew] = pictures_.try_emplace(key);
    if (isNew && !full_) entry->second = AddToPage(Unpack(sprite, pictureIndex));
    return entry->second;
}

const GlyphRegion& Atlas::Find(Glyph glyph, int pixelsPerEm, float outline) {
    outline = std::clamp(outline, 0.0f, 1.0f);
    // Glyph, size and outline share one number, so the size must stay below 65536. An outline of
    // 0.25 fills the low bits with 250.
    const uint64_t key = uint64_t{glyph.Key()} << 32U | static_cast<uint64_t>(pixelsPerEm) << 16U |
                         static_cast<uint64_t>(outline * OutlineStepsPerEm);
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (!isNew || full_) return entry->second;

    const auto em = static_cast<float>(pixelsPerEm);
    const GlyphBitmap bitmap = FontSet::Current().Rasterize(glyph, pixelsPerEm, outline * em);
    const Pixels pixels = Pixels::FromGlyph(bitmap);
    const Vec2 bottomLeft = ToVec2(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    const Vec2 topRight = bottomLeft + ToVec2(pixels.width, pixels.height);
    entry->second = {AddToPage(pixels), {bottomLeft / em, topRight / em}};
    return entry->second;
}

bool Atlas::MakeRoom() {
    // The first call in a frame keeps the side. A second one means that a single frame overflows
    // the page, so 2048 becomes 4096; a third would need 8192 and fails.
    const int side = std::exchange(emptiedThisFrame_, true) ? packer_.Side() * 2 : packer_.Side();
    if (side > LargestPageSide) return false;
    StartPage(side);
    return true;
}

void Atlas::EndFrame() {
    int spareArea = 0;
    for (const auto& [key, large] : largePictures_) spareArea += large.inUse ? 0 : large.area;
    if (spareArea > SpareLargeArea) {
        // Goes by unused area alone: two idle pictures of 1000 by 1000 stay, four are dropped
        // together.
        std::erase_if(largePictures_, [](const auto& entry) { return !entry.second.inUse; });
    }
    for (auto& [key, large] : largePictures_) large.inUse = false;
    emptiedThisFrame_ = false;
}

Pixels Atlas::Unpack(const Sprite& sprite, size_t pictureIndex) {
    Pixels pixels = decoder_.Take(KeyOf(sprite, pictureIndex), sprite.Pictures()[pictureIndex]);
    if (pixels.values.empty())
        Console::LogError(fmt::format("sprite {}: a picture is damaged", sprite.Name()));
    // A sprite that has grown into this picture may grow on into the next. Large pictures are left to be
    // decoded when they are drawn, as a cache of them would cost more memory than it saves time.
    if (pictureIndex > 0 && !IsLarge(sprite.Pictures()[pictureIndex - 1])) {
        const uint64_t larger = KeyOf(sprite, pictureIndex - 1);
        if (!pictures_.contains(larger)) decoder_.Request(larger, sprite.Pictures()[pictureIndex - 1]);
    }
    return pixels;
}

Atlas::TexturePtr Atlas::CreateTexture(int width, int height) const {
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Atlas::StartPage(int side) {
    // Comes first, as it can throw and the old page then stays usable. The packer starts with side
    // 0, so the constructor's call makes a texture; later a page of the same side is overwritten.
    if (side != packer_.Side()) page_ = CreateTexture(side, side);
    packer_ = SkylinePacker(side);
    pictures_.clear();
    glyphs_.clear();
    full_ = false;
    white_ = AddToPage({1, 1, {0xFFFFFFFFU}});
}

AtlasRegion Atlas::AddToPage(const Pixels& pixels) {
    if (pixels.values.empty()) return {};
    const Pixels extruded = pixels.Extruded();
    const auto place = packer_.Place(extruded.width, extruded.height);
    if (!place) {
        // Stays set until the page starts anew, so smaller items that might still fit are not
        // tried either.
        full_ = true;
        return {};
    }
    SDL_UpdateTexture(page_.get(), &*place, extruded.values.data(), extruded.Pitch());

    const auto side = static_cast<float>(packer_.Side());
    // Skips the extruded rim of one pixel. A 10 by 20 picture placed at (0, 0) has its bottom left
    // at (1, 21) and its top right at (11, 1), as rows count downwards.
    const Vec2 bottomLeft = ToVec2(place->x + 1, place->y + 1 + pixels.height);
    const Vec2 topRight = ToVec2(place->x + 1 + pixels.width, place->y + 1);
    return {page_.get(), {bottomLeft / side, topRight / side}};
}

Atlas::LargePicture Atlas::MakeLarge(const Pixels& pixels) const {
    if (pixels.values.empty()) return {};
    TexturePtr texture = CreateTexture(pixels.width, pixels.height);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.values.data(), pixels.Pitch());
    // Holds the plain pointer, read before the move below leaves `texture` null.
    const AtlasRegion region{texture.get(), {{0, 1}, {1, 0}}, pixels.IsOpaque()};
    return {std::move(texture), region, pixels.width * pixels.height};
}

}  // namespace brightmere
