// A picture in memory, on its way to a texture.
#pragma once

#include <cstdint>
#include <vector>

namespace brightmere {

struct GlyphBitmap;
struct SpritePicture;

/// 0xAARRGGBB, from the top row down.
struct Pixels {
    static Pixels Blank(int width, int height);
    /// With straight alpha; empty when the picture is damaged.
    static Pixels Decode(const SpritePicture& picture);
    /// White with premultiplied alpha, inside a clear margin of one pixel.
    static Pixels FromGlyph(const GlyphBitmap& bitmap);

    int Pitch() const { return width * static_cast<int>(sizeof(uint32_t)); }
    bool IsOpaque() const;
    void Premultiply();
    /// A copy one pixel larger all round, with the edge repeated, so that filtering at the edge finds
    /// neither a neighbour in the atlas nor a gap.
    Pixels Extruded() const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> values;
};

}  // namespace brightmere
