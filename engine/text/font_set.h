// The game's three fonts as one: a character comes from the first that has it. Lengths are in ems unless
// they are called pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/text/glyph.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace brightmere {

/// How much of each pixel a glyph covers, from the top row down.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// The top left corner, from the pen, y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class FontSet {
public:
    /// Throws an `AssetError` that names a font which is missing or damaged.
    explicit FontSet(const std::vector<std::filesystem::path>& files);

    /// The fonts among the built-in resources, opened on first use.
    static const FontSet& Current();

    /// The first font's placeholder for a character that no font has.
    Glyph Find(char32_t code) const;
    float Advance(Glyph glyph) const;
    /// What to add to the first glyph's advance when the second follows it.
    float Kerning(Glyph first, Glyph second) const;
    /// The glyph, grown all round by `outlinePixels`.
    GlyphBitmap Rasterize(Glyph glyph, int pixelsPerEm, float outlinePixels) const;

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::vector<std::shared_ptr<FT_FaceRec_>> fonts_;
};

}  // namespace brightmere
