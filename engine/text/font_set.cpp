/*
 * Opens the fonts with FreeType, finds the glyph for a character, and measures and draws glyphs. A
 * Glyph holds an index into fonts_, so it means something only to a set with the same fonts in the
 * same order. Advances and kerning are read unscaled, and so do not depend on the pixel size that
 * Rasterize leaves set on the shared face.
 */
#include "engine/text/font_set.h"

#include <cmath>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/assets/built_in_resources.h"
#include "engine/base/c_ptr.h"

namespace brightmere {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr float SubpixelsPerPixel = 64;

// With 1000 units to the em, an advance of 500 becomes 0.5.
float ToEms(FT_Face face, FT_Pos fontUnits) {
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

/// Replaces the glyph by the shape that a round pen draws around it.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    // The radius is in 64ths too: an outline of 1.5 pixels is passed as 96.
    FT_Stroker_Set(stroker, std::lround(pixels * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Works on a copy of the pointer: success frees the old glyph and gives a new one, while
    // failure leaves the caller's glyph as it was.
    FT_Glyph grown = glyph;
    if (FT_Glyph_StrokeBorder(&grown, stroker, /*inside=*/0, /*destroy=*/1) == 0) glyph = grown;
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    for (ptrdiff_t y = 0; y < bitmap.height; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width, so each is copied by
        // itself and any padding is left behind.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace

FontSet::FontSet(const std::vector<std::filesystem::path>& files) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw AssetError("the font library cannot start");
    // The library is declared before fonts_ and so is destroyed after them; closing a face needs
    // its library alive.
    library_.reset(library, FT_Done_FreeType);
    for (const std::filesystem::path& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            throw AssetError(fmt::format("{}: the font cannot be read", file.string()));
        }
        fonts_.emplace_back(face, FT_Done_Face);
    }
}

const FontSet& FontSet::Current() {
    static const FontSet fonts(BuiltInResources::Current().FontFiles());
    return fonts;
}

Glyph FontSet::Find(char32_t code) const {
    for (size_t font = 0; font < fonts_.size(); ++font) {
        const FT_UInt index = FT_Get_Char_Index(fonts_[font].get(), code);
        // FreeType returns index 0 for a character that the font lacks.
        if (index != 0) return {static_cast<uint16_t>(font), static_cast<uint16_t>(index)};
    }
    return {};
}

float FontSet::Advance(Glyph glyph) const {
    FT_Face face = fonts_[glyph.font].get();
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    return ToEms(face, advance);
}

float FontSet::Kerning(Glyph first, Glyph second) const {
    // Glyph indices of different fonts are unrelated, so there is no pair to look up.
    if (first.font != second.font) return 0;
    FT_Face face = fonts_[first.font].get();
    FT_Vector kerning{};
    FT_Get_Kerning(face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
    return ToEms(face, kerning.x);
}

GlyphBitmap FontSet::Rasterize(Glyph glyph, int pixelsPerEm, float outlinePixels) const {
    FT_Face face = fonts_[glyph.font].get();
    FT_Glyph shape = nullptr;
    // The size must be set before the glyph is loaded. Embedded bitmaps are refused because Grow
    // needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0) Grow(library_.get(), shape, outlinePixels);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
    // Taken only now because the conversion replaces the pointer when it succeeds. Whichever glyph
    // it holds, the drawn one or the unconverted one, is freed after the copy.
    const CPtr<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    return drawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

}  // namespace brightmere
