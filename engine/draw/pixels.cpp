/*
 * Makes pixel buffers from PNG data and glyph coverage, and prepares them for filtering and
 * premultiplied blending. Rows are stored without padding, so a pixel's index is its row times the
 * width plus its column.
 */
#include "engine/draw/pixels.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/base/c_ptr.h"
#include "engine/draw/sprite.h"
#include "engine/text/font_set.h"

namespace brightmere {
namespace {

using SurfacePtr = CPtr<SDL_Surface, SDL_FreeSurface>;

}  // namespace

Pixels Pixels::Blank(int width, int height) {
    // The vector is filled with zeros, so a blank picture is fully transparent.
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height))};
}

Pixels Pixels::Decode(const SpritePicture& picture) {
    SDL_RWops* bytes = SDL_RWFromConstMem(picture.png.data(), static_cast<int>(picture.png.size()));
    const SurfacePtr stored(IMG_LoadTyped_RW(bytes, /*freesrc=*/1, "PNG"));
    if (!stored) return {};
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};

    Pixels pixels = Blank(converted->w, converted->h);
    // One copy does for all rows, because SDL pads rows to four bytes and pixels of four bytes
    // leave nothing to pad.
    std::copy_n(static_cast<const uint32_t*>(converted->pixels), pixels.values.size(), pixels.values.begin());
    return pixels;
}

Pixels Pixels::FromGlyph(const GlyphBitmap& bitmap) {
    Pixels pixels = Blank(bitmap.width + 2, bitmap.height + 2);
    for (ptrdiff_t y = 0; y < bitmap.height; ++y) {
        const auto row = bitmap.coverage.begin() + y * bitmap.width;
        // Skips the top margin row and the left margin pixel: for a glyph 3 wide, the buffer is 5
        // wide and the first row starts at index 6. The multiplication repeats the coverage in all
        // four channels, so 0x80 becomes 0x80808080.
        std::transform(row, row + bitmap.width, pixels.values.begin() + (y + 1) * pixels.width + 1,
                       [](uint8_t coverage) { return coverage * 0x01010101U; });
    }
    return pixels;
}

bool Pixels::IsOpaque() const {
    // Alpha is the top byte, so the comparison holds only when it is 255.
    return std::ranges::all_of(values, [](uint32_t value) { return value >= 0xFF000000U; });
}

void Pixels::Premultiply() {
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, values.data(), Pitch(),
                         SDL_PIXELFORMAT_ARGB8888, values.data(), Pitch());
}

Pixels Pixels::Extruded() const {
    Pixels extruded = Blank(width + 2, height + 2);
    auto out = extruded.values.begin();
    // The rows before the first and after the last are clamped to the edge. The picture must have
    // at least one pixel. Rows "ab" and "cd" become "aabb", "aabb", "ccdd", "ccdd".
    for (int y = -1; y <= height; ++y) {
        const auto row = values.begin() + ptrdiff_t{std::clamp(y, 0, height - 1)} * width;
        *out++ = row[0];
        out = std::copy_n(row, width, out);
        *out++ = row[width - 1];
    }
    return extruded;
}

}  // namespace brightmere
