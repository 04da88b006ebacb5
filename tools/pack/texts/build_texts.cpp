/*
 * Joins the text tables of all languages into one JSON text, refusing the whole build at the first
 * fault. BuildTexts reads English as the reference, then takes each language in turn through
 * ReadTable, CheckAgainstEnglish and CheckDrawable before adding it. The checks compare markup as
 * lists of pieces and characters as code points, and they report through Table::Refuse, which
 * names the file and the term.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/pack/files.h"
#include "tools/pack/stages.h"
#include "tools/pack/texts/font_coverage.h"

namespace brightmere::pack {

namespace {

namespace fs = std::filesystem;

struct Language {
    const char* name;
    const char* code;
};

/// English comes first: the other tables are checked against it.
constexpr std::array<Language, 8> Languages{{{"English", "en"},
                                             {"Japanese", "ja"},
                                             {"Korean", "ko"},
                                             {"German", "de"},
                                             {"French", "fr"},
                                             {"Spanish", "es"},
                                             {"Italian", "it"},
                                             {"Portuguese", "pt"}}};

struct Table {
    fs::path file;
    std::map<std::string, std::string> terms;

    [[noreturn]] void Refuse(std::string_view term, std::string_view fault) const {
        throw PackError(fmt::format("{}: {}: {}", file.string(), term, fault));
    }
};

Table ReadTable(const fs::path& gameRes, const Language& language) {
    Table table{gameRes / "Texts" / fmt::format("{}.json", language.code), {}};
    try {
        // Also fails when a value is not a string, so a nested object is reported like a syntax
        // error.
        nlohmann::json::parse(ReadFile(table.file)).get_to(table.terms);
    } catch (const nlohmann::json::exception& error) {
        throw PackError(fmt::format("{}: {}", table.file.string(), error.what()));
    }
    return table;
}

/// The placeholders and tags of a text, in order. A brace or angle bracket that is part of neither is
/// listed by itself.
std::vector<std::string> MarkupOf(const std::string& text) {
    // The single characters must stay last, since the first alternative that matches wins. An
    // unknown tag such as <b> therefore comes out as "<" and ">".
    static const std::regex Markup(R"(\{\d+\}|<color=#[0-9A-Fa-f]{6}>|<link=\w+>|</color>|</link>|[{}<>])");
    return {std::sregex_token_iterator(text.begin(), text.end(), Markup), std::sregex_token_iterator()};
}

// Keeps a stack of the end tags still due, so tags must close in reverse order: a color opened
// before a link may not close before it. Numbered placeholders pass without touching the stack.
bool IsWellFormed(const std::vector<std::string>& markup) {
    std::vector<std::string> awaitedEnds;
    for (const auto& piece : markup) {
        // Only a stray brace or bracket is one character long; the shortest real piece, such as
        // {0}, has three.
        if (piece.size() == 1) return false;
        if (piece.starts_with("</")) {
            if (awaitedEnds.empty() || awaitedEnds.back() != piece) return false;
            awaitedEnds.pop_back();
        } else if (piece.starts_with('<')) {
            awaitedEnds.emplace_back(piece.starts_with("<link") ? "</link>" : "</color>");
        }
    }
    return awaitedEnds.empty();
}

/// `text` must be valid UTF-8, as everything that passed the JSON parser is.
std::u32string CharactersOf(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        // Masks off the length marker. For é, the bytes C3 A9 give 3 and 0x29, and 3 << 6 | 0x29
        // is U+00E9.
        const char32_t payload = byte & (0x7Fu >> leadingOnes);
        // Exactly one leading one marks a continuation byte, which adds six bits to the character
        // begun before it.
        if (leadingOnes == 1) {
            characters.back() = characters.back() << 6 | payload;
        } else {
            characters.push_back(payload);
        }
    }
    return characters;
}

void CheckAgainstEnglish(const Table& table, const Table& english) {
    // This pass finds terms that are missing, the next one terms that are extra; together they
    // make the two sets of terms equal.
    for (const auto& [term, text] : english.terms) {
        if (!table.terms.contains(term)) table.Refuse(term, "is missing");
    }
    for (const auto& [term, text] : table.terms) {
        // Must come before the lookup of the English text below, which would throw a plain
        // std::out_of_range for an unknown term.
        if (!english.terms.contains(term)) table.Refuse(term, "is not in the English table");
        if (text.empty()) table.Refuse(term, "is empty");
        const auto markup = MarkupOf(text);
        if (!IsWellFormed(markup)) table.Refuse(term, "has a malformed placeholder or tag");
        // Word order differs between languages, so the order of the markup may too.
        if (!std::ranges::is_permutation(markup, MarkupOf(english.terms.at(term)))) {
            table.Refuse(term, "has other placeholders or tags than the English text");
        }
    }
}

void CheckDrawable(const Table& table, const std::unordered_set<char32_t>& drawable) {
    for (const auto& [term, text] : table.terms) {
        for (const char32_t character : CharactersOf(text)) {
            // A line break needs no glyph. Other characters pass if at least one font has them,
            // whichever font that is.
            if (character == U'\n' || drawable.contains(character)) continue;
            table.Refuse(term, fmt::format("no font can draw U+{:04X}", static_cast<unsigned>(character)));
        }
    }
}

}  // namespace

std::string BuildTexts(const fs::path& gameRes, const std::vector<fs::path>& fonts) {
    const auto drawable = DrawableCharacters(fonts);
    const Table english = ReadTable(gameRes, Languages.front());

    auto languages = nlohmann::json::array();
    // English goes through the loop as well, checked against itself. As it comes first, its own
    // empty texts and malformed tags are reported before a translation is compared with them.
    for (const Language& language : Languages) {
        const Table table = ReadTable(gameRes, language);
        CheckAgainstEnglish(table, english);
        CheckDrawable(table, drawable);
        languages.push_back({{"name", language.name}, {"code", language.code}, {"terms", table.terms}});
    }
    return nlohmann::json{{"languages", languages}}.dump();
}

}  // namespace brightmere::pack
