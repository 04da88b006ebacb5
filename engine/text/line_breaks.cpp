/*
 * Judges a break from the two characters beside it alone. Prohibitions are tested first and win
 * over every permission, so a full stop after kanji stays on its line.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace brightmere {
namespace {

constexpr std::u32string_view NeverBeginsLine =
    U"!%),.:;?]}…‥、。，．・：；？！％ー〜～々ゝゞヽヾ）］｝〉》」』】〕"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverEndsLine = U"([{（［｛〈《「『【〔";

bool IsAmong(char32_t code, std::u32string_view codes) {
    return codes.find(code) != std::u32string_view::npos;
}

/// Kana, kanji, their punctuation, and the full-width forms.
bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

}  // namespace

bool IsBreakingSpace(char32_t code) {
    return IsAmong(code, U" \t\r\u200B\u3000");
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Refusing a break before a space moves it past the whole run: two spaces between words allow
    // one break, before the second word.
    if (IsBreakingSpace(after) || IsAmong(after, NeverBeginsLine) || IsAmong(before, NeverEndsLine)) {
        return false;
    }
    return IsBreakingSpace(before) || before == '-' || IsJapanese(before) || IsJapanese(after);
}

}  // namespace brightmere
