#include "hosts/desktop/notice_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/text/font_set.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace brightmere {
namespace {

/// The page is laid out on the game's own screen, and scaled into the window as the game would be.
constexpr float ReferenceWidth = 1080;
constexpr float ReferenceAspect = 1080.0f / 1920.0f;
constexpr float Margin = 90;

constexpr uint32_t Background = 0xFF2B2F6E;
constexpr uint32_t White = 0xFFF8F8F5;
constexpr uint32_t Lilac = 0xFFCDB0F7;
constexpr uint32_t Gold = 0xFFFFD873;

/// One part of the page, and its largest type.
struct Block {
    float largestSize = 0;
    uint32_t color = White;
    /// Before the next block, in ems of this one.
    float gapAfter = 0;
    /// Type shrinks this far to fit before lines break inside words.
    float smallestShare = 0.5f;
};

constexpr Block TitleBlock{80, White, 0.7f};
constexpr Block BodyBlock{54, White, 1.2f};
/// A path can be long and have nowhere to break, and is better broken anywhere than too small to read.
constexpr Block DetailsBlock{36, Lilac, 0, 1};
constexpr Block DismissBlock{46, Gold};
/// Shares of the page's height: the most that one block may take, where the middle of the blocks lies, and
/// where the line that says how to close it lies.
constexpr float LargestBlockShare = 0.3f;
constexpr float MiddleShare = 0.42f;
constexpr float DismissShare = 0.88f;
constexpr float TopMarginShare = 0.06f;
/// Below the baseline of a block's last line, in ems.
constexpr float Descent = 0.3f;

uint32_t Blend(uint32_t under, uint32_t over, uint8_t coverage) {
    uint32_t blended = 0xFF000000U;
    for (const unsigned shift : {0U, 8U, 16U}) {
        const uint32_t below = (under >> shift) & 0xFFU;
        const uint32_t above = (over >> shift) & 0xFFU;
        blended |= ((below * (255U - coverage) + above * coverage + 127U) / 255U) << shift;
    }
    return blended;
}

void Paint(const TextLayout& layout, uint32_t color, const FontSet& fonts, Pixels& page) {
    const int pixelsPerEm = static_cast<int>(std::lround(layout.fontSize));
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphBitmap bitmap = fonts.Rasterize(placed.glyph, pixelsPerEm, 0);
        // The layout counts up from the bottom, and the page's rows down from the top.
        const int left = static_cast<int>(std::lround(placed.pen.x)) + bitmap.left;
        const int top = page.height - static_cast<int>(std::lround(placed.pen.y)) - bitmap.top;
        for (int row = 0; row < bitmap.height; ++row) {
            const int y = top + row;
            if (y < 0 || y >= page.height) continue;
            for (int column = 0; column < bitmap.width; ++column) {
                const int x = left + column;
                const uint8_t coverage = bitmap.coverage[static_cast<size_t>(row * bitmap.width + column)];
                if (x < 0 || x >= page.width || coverage == 0) continue;
                uint32_t& pixel = page.values[static_cast<size_t>(y * page.width + x)];
                pixel = Blend(pixel, color, coverage);
            }
        }
    }
}

/// Set at the top of a rectangle of `room` as tall as the page allows, and moved into place later.
TextLayout Set(const std::string& text, const Block& block, float scale, float left, float right, float room,
               const FontSet& fonts) {
    const float largest = block.largestSize * scale;
    const TextStyle style{.minSize = largest * block.smallestShare,
                          .maxSize = largest,
                          .wrap = true,
                          .align = TextAlign::Center,
                          .verticalAlign = TextVerticalAlign::Top};
    return LayOutText(ReadMarkup(text, /*readTags=*/false), style, {{left, -room}, {right, 0}}, fonts);
}

/// From the top of the layout's rectangle to below its last line.
float HeightOf(const TextLayout& layout) {
    if (layout.glyphs.empty()) return 0;
    const float lowest =
        std::ranges::min(layout.glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.pen.y; }).pen.y;
    return layout.rect.max.y - lowest + Descent * layout.fontSize;
}

void MoveDown(TextLayout& layout, float distance) {
    for (PlacedGlyph& glyph : layout.glyphs) glyph.pen.y -= distance;
}

}  // namespace

Pixels DrawNotice(const Notice& notice, int width, int height, const FontSet& fonts) {
    Pixels page = Pixels::Blank(width, height);
    std::ranges::fill(page.values, Background);
    const auto pageHeight = static_cast<float>(height);
    const float columnWidth = std::min(static_cast<float>(width), pageHeight * ReferenceAspect);
    const float scale = columnWidth / ReferenceWidth;
    const float left = (static_cast<float>(width) - columnWidth) / 2 + Margin * scale;
    const float right = left + columnWidth - 2 * Margin * scale;
    const float room = pageHeight * LargestBlockShare;

    // The blocks are stacked around the middle, however many lines each takes.
    const std::array<std::pair<const std::string*, Block>, 3> stacked{
        {{&notice.title, TitleBlock}, {&notice.body, BodyBlock}, {&notice.details, DetailsBlock}}};
    std::vector<TextLayout> layouts;
    float total = 0;
    for (const auto& [text, block] : stacked) {
        layouts.push_back(Set(*text, block, scale, left, right, room, fonts));
        total += HeightOf(layouts.back()) + block.gapAfter * block.largestSize * scale;
    }
    float top = std::max(pageHeight * TopMarginShare, pageHeight * MiddleShare - total / 2);
    for (size_t i = 0; i < layouts.size(); ++i) {
        const Block& block = stacked[i].second;
        const float next = top + HeightOf(layouts[i]) + block.gapAfter * block.largestSize * scale;
        // From the layout's own frame, y up with its top at 0, to the page's, y up from the bottom.
        MoveDown(layouts[i], top - pageHeight);
        Paint(layouts[i], block.color, fonts, page);
        top = next;
    }

    TextLayout dismiss = Set(notice.dismiss, DismissBlock, scale, left, right, room, fonts);
    MoveDown(dismiss, pageHeight * DismissShare - HeightOf(dismiss) / 2 - pageHeight);
    Paint(dismiss, DismissBlock.color, fonts, page);
    return page;
}

}  // namespace brightmere
