/*
 * Collects the union of the characters that the given fonts map to a glyph, asking FreeType to
 * walk each font's character map. The result does not tell which font covers a character.
 */
#include "tools/pack/texts/font_coverage.h"

#include <memory>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/pack/stages.h"

namespace brightmere::pack {

std::unordered_set<char32_t> DrawableCharacters(const std::vector<std::filesystem::path>& fonts) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw PackError("FreeType cannot be started");
    // Closing the library closes its faces too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library, FT_Done_FreeType);

    std::unordered_set<char32_t> characters;
    for (const auto& font : fonts) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, font.c_str(), 0, &face) != 0) {
            throw PackError(fmt::format("{}: cannot be opened as a font", font.string()));
        }
        FT_UInt glyph = 0;
        // FreeType sets the glyph index to 0 past the last character, so a font with an empty map
        // adds nothing.
        for (FT_ULong character = FT_Get_First_Char(face, &glyph); glyph != 0;
             character = FT_Get_Next_Char(face, character, &glyph)) {
            characters.insert(static_cast<char32_t>(character));
        }
    }
    return characters;
}

}  // namespace brightmere::pack
