// Keeps sprites and glyphs in textures, from the moment they are first drawn. All but large pictures share
// one page, so that a board of any size is one batch. Textures hold premultiplied alpha.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <SDL_render.h>

#include "engine/base/c_ptr.h"
#include "engine/base/geometry.h"
#include "engine/draw/picture_decoder.h"
#include "engine/draw/skyline_packer.h"
#include "engine/text/glyph.h"

namespace brightmere {

class Sprite;

struct AtlasRegion {
    /// Null when there is nothing to draw.
    SDL_Texture* texture = nullptr;
    /// The texture coordinates of the picture's bottom left (`min`) and top right (`max`).
    Rect uv;
    /// Only said of a picture with a texture of its own.
    bool opaque = false;
};

struct GlyphRegion {
    AtlasRegion region;
    /// Where the region goes, in ems from the pen.
    Rect bounds;
};

class Atlas {
public:
    /// Throws `std::runtime_error` when the renderer cannot make the page.
    explicit Atlas(SDL_Renderer& renderer);

    /// Regions stay valid until `MakeRoom` or `EndFrame`.
    const AtlasRegion& White() const { return white_; }
    const AtlasRegion& Find(const Sprite& sprite, size_t pictureIndex);
    /// `outline` is a fraction of the font size.
    const GlyphRegion& Find(Glyph glyph, int pixelsPerEm, float outline);

    /// True once something has found no room on the page, and was left out.
    bool IsFull() const { return full_; }
    /// Empties the page; when that was tried in this frame already, enlarges it too. False when it is as
    /// large as it can be.
    bool MakeRoom();
    /// Lets go of large pictures that were not drawn in this frame, if they take too much memory.
    void EndFrame();

private:
    using TexturePtr = CPtr<SDL_Texture, SDL_DestroyTexture>;

    struct LargePicture {
        TexturePtr texture;
        AtlasRegion region;
        int area = 0;
        bool inUse = false;
    };

    /// Decoded and premultiplied.
    Pixels Unpack(const Sprite& sprite, size_t pictureIndex);
    TexturePtr CreateTexture(int width, int height) const;
    void StartPage(int side);
    AtlasRegion AddToPage(const Pixels& pixels);
    LargePicture MakeLarge(const Pixels& pixels) const;

    SDL_Renderer* renderer_;
    PictureDecoder decoder_;
    TexturePtr page_;
    SkylinePacker packer_{0};
    AtlasRegion white_;
    /// Sprites are known by their serial numbers, which a later sprite never inherits as it may an address.
    std::unordered_map<uint64_t, AtlasRegion> pictures_;
    std::unordered_map<uint64_t, LargePicture> largePictures_;
    std::unordered_map<uint64_t, GlyphRegion> glyphs_;
    bool full_ = false;
    bool emptiedThisFrame_ = false;
};

}  // namespace brightmere
