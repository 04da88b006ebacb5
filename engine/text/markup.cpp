/*
 * Reads markup from the front of a string view that the Take functions shorten as they go. TakeTag
 * consumes only a tag it recognises; otherwise one character is taken as text, so every turn of
 * the loops makes progress.
 */
#include "engine/text/markup.h"

#include <bit>

namespace brightmere {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

struct Tag {
    enum class Kind { Color, EndColor, Link, EndLink };

    Kind kind;
    // A view into the text being read, so it must not outlive that text; ReadMarkup copies link
    // ids into strings.
    std::string_view value;
};

std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Tag> ParseTag(std::string_view tag) {
    if (tag == "/color") return Tag{Tag::Kind::EndColor};
    if (tag == "/link") return Tag{Tag::Kind::EndLink};
    if (tag.starts_with("link=")) return Tag{Tag::Kind::Link, ValueOf(tag)};
    // A colour that does not parse makes the tag ordinary text, so ReadMarkup never pushes an
    // absent colour for a tag.
    if (tag.starts_with("color=") && Color::Parse(ValueOf(tag))) return Tag{Tag::Kind::Color, ValueOf(tag)};
    return std::nullopt;
}

/// Removes the tag that `text` begins with, if it begins with one.
std::optional<Tag> TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return std::nullopt;
    // Another '<' before the '>' means that this one opens nothing: in "<link=<link=a>" the first
    // "<link=" is text.
    const size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
    const auto tag = ParseTag(text.substr(1, end - 1));
    if (tag) text.remove_prefix(end + 1);
    return tag;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, three for 0xE3. A single one
    // marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text.empty() ? '\0' : text.front());
        // The offending byte is not consumed, so it starts the next character. E3 81 82 passes and
        // builds 0x3, 0xC1, then 0x3042.
        if (std::countl_one(next) != 1) return ReplacementCharacter;
        code = code << 6U | (next & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

StyledText ReadMarkup(std::string_view text, bool readTags) {
    StyledText styled;
    // The bottom entry stands for the label's own colour and is never popped, so back() is valid
    // even after surplus end tags.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::optional<size_t> link;
    while (!text.empty()) {
        const auto tag = readTags ? TakeTag(text) : std::nullopt;
        if (!tag) {
            styled.characters.push_back({TakeCharacter(text), colors.back(), link});
        } else if (tag->kind == Tag::Kind::Color) {
            colors.push_back(Color::Parse(tag->value));
        } else if (tag->kind == Tag::Kind::EndColor) {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag->kind == Tag::Kind::Link) {
            // Links do not nest: a new one replaces the current one, and an end tag leaves none.
            link = styled.links.size();
            styled.links.emplace_back(tag->value);
        } else {
            link.reset();
        }
    }
    return styled;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeTag(text)) continue;
        // Copying single bytes cannot split a character at a tag, since no byte of a longer UTF-8
        // sequence equals '<'.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace brightmere
