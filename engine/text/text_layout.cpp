#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/text/font_set.h"
#include "engine/text/line_breaks.h"

namespace brightmere {
namespace {

// Lengths in this file are in ems, until the glyphs are placed. The three fonts share one line height, so
// that a label sits alike in every language; the ascent puts the capitals in the middle of their line.
constexpr float LineHeight = 1.2f;
constexpr float Ascent = 0.86f;
/// Wider than the main font's own, which outlines would close up.
constexpr float SpaceWidth = 0.24f;
constexpr float FitTolerance = 0.001f;
constexpr float SizePrecision = 0.25f;

struct Letter {
    const StyledCharacter* source = nullptr;
    /// Absent for what leaves no ink.
    std::optional<Glyph> glyph;
    /// With the kerning towards the next letter.
    float advance = 0;
    bool mayBeginLine = false;
};

struct Line {
    std::span<const Letter> letters;
    /// Without the spaces at its end.
    float width = 0;
    bool splitsWord = false;
};

std::vector<Letter> Measure(const StyledText& text, const FontSet& fonts) {
    std::vector<Letter> letters;
    for (const StyledCharacter& character : text.characters) {
        const char32_t code = character.code;
        Letter letter{.source = &character};
        if (code == ' ' || code == '\t' || code == U'\u00A0' || code == U'\u202F') {
            letter.advance = SpaceWidth;
        } else if (code == U'\u3000') {
            letter.advance = 1;
        } else if (code > ' ' && !IsBreakingSpace(code)) {
            letter.glyph = fonts.Find(code);
            letter.advance = fonts.Advance(*letter.glyph);
        }
        if (!letters.empty()) {
            Letter& previous = letters.back();
            letter.mayBeginLine = MayBreakBetween(previous.source->code, code);
            if (previous.glyph && letter.glyph)
                previous.advance += fonts.Kerning(*previous.glyph, *letter.glyph);
        }
        letters.push_back(letter);
    }
    return letters;
}

/// As much of the start of `letters` as goes into one line, and at least one letter.
Line FirstLine(std::span<const Letter> letters, float maxWidth) {
    std::optional<Line> atLastBreak;
    float pen = 0;
    float width = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.source->code == '\n') return {letters.first(i + 1), width};
        if (i > 0 && letter.mayBeginLine) atLastBreak = Line{letters.first(i), width};
        pen += letter.advance;
        if (IsBreakingSpace(letter.source->code)) continue;
        if (i > 0 && pen > maxWidth) return atLastBreak.value_or(Line{letters.first(i), width, true});
        width = pen;
    }
    return {letters, width};
}

/// The lines of a text at one font size, and the room that they have.
struct Block {
    Block(std::span<const Letter> letters, Vec2 rectSize, float fontSize, bool wrap)
        : room(rectSize / fontSize + Vec2::All(FitTolerance)) {
        while (!letters.empty()) {
            lines.push_back(FirstLine(letters, wrap ? room.x : std::numeric_limits<float>::infinity()));
            letters = letters.subspan(lines.back().letters.size());
        }
    }

    float Height() const { return lines.empty() ? 0 : 1 + LineHeight * static_cast<float>(lines.size() - 1); }
    bool Overflows() const {
        return Height() > room.y ||
               std::ranges::any_of(lines, [&](auto& line) { return line.width > room.x; });
    }
    bool FitsWell() const { return !Overflows() && std::ranges::none_of(lines, &Line::splitsWord); }

    Vec2 room;
    std::vector<Line> lines;
};

float ChooseSize(std::span<const Letter> letters, const TextStyle& style, Vec2 rectSize) {
    const auto fits = [&](float size) { return Block(letters, rectSize, size, style.wrap).FitsWell(); };
    if (style.minSize >= style.maxSize || fits(style.maxSize)) return style.maxSize;

    constexpr int MaxHalvings = 16;
    float low = std::max(style.minSize, 1.0f);
    float high = style.maxSize;
    for (int i = 0; i < MaxHalvings && high - low > SizePrecision; ++i) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

/// How much of the spare room goes before the text: none, half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

void PlaceLine(const Line& line, Vec2 pen, const StyledText& text, TextLayout& layout) {
    const float size = layout.fontSize;
    const float top = pen.y + (Ascent + (LineHeight - 1) / 2) * size;
    for (const Letter& letter : line.letters) {
        const float end = pen.x + letter.advance * size;
        if (letter.glyph) layout.glyphs.push_back({*letter.glyph, pen, letter.source->color});
        if (const auto link = letter.source->link) {
            layout.linkAreas.push_back({{{pen.x, top - LineHeight * size}, {end, top}}, text.links[*link]});
        }
        pen.x = end;
    }
}

}  // namespace

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    const auto found = std::ranges::find_if(linkAreas, [&](auto& area) { return area.rect.Contains(point); });
    return found == linkAreas.end() ? std::nullopt : std::optional(found->id);
}

TextLayout LayOutText(const StyledText& text, const TextStyle& style, const Rect& rect,
                      const FontSet& fonts) {
    const std::vector<Letter> letters = Measure(text, fonts);
    const float size = ChooseSize(letters, style, rect.Size());
    if (size <= 0) return {.rect = rect};

    const Block block(letters, rect.Size(), size, style.wrap);
    TextLayout layout{.rect = rect, .fontSize = size, .overflows = block.Overflows()};
    const float top = rect.max.y - (rect.Height() - block.Height() * size) * ShareBefore(style.verticalAlign);
    float baseline = top - Ascent * size;
    for (const Line& line : block.lines) {
        const float left = rect.min.x + (rect.Width() - line.width * size) * ShareBefore(style.align);
        PlaceLine(line, {left, baseline}, text, layout);
        baseline -= LineHeight * size;
    }
    return layout;
}

}  // namespace brightmere
