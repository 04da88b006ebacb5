// Sets styled text in a rectangle: finds its glyphs, breaks it into lines, chooses its size and aligns it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/glyph.h"
#include "engine/text/markup.h"

namespace brightmere {

class FontSet;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

constexpr std::array<std::string_view, 3> EnumNames(TextAlign) {
    return {"Left", "Center", "Right"};
}
constexpr std::array<std::string_view, 3> EnumNames(TextVerticalAlign) {
    return {"Top", "Middle", "Bottom"};
}

struct TextStyle {
    /// The largest size in this range at which the text fits, with no word split, is used.
    float minSize = 0;
    float maxSize = 0;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
};

struct PlacedGlyph {
    Glyph glyph;
    /// Where it starts, on the baseline.
    Vec2 pen;
    std::optional<Color> color;
};

struct TextLayout {
    struct LinkArea {
        Rect rect;
        std::string id;
    };

    std::optional<std::string> LinkAt(Vec2 point) const;

    Rect rect;
    float fontSize = 0;
    bool overflows = false;
    /// Spaces have none.
    std::vector<PlacedGlyph> glyphs;
    std::vector<LinkArea> linkAreas;
};

TextLayout LayOutText(const StyledText& text, const TextStyle& style, const Rect& rect, const FontSet& fonts);

}  // namespace brightmere
