// Turns UTF-8 with <color=#RRGGBB> and <link=id> tags into styled characters. Anything else in angle
// brackets is ordinary text, and a damaged byte reads as the replacement character.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace brightmere {

struct StyledCharacter {
    char32_t code = 0;
    /// Absent for the label's own colour.
    std::optional<Color> color;
    /// An index into the text's links.
    std::optional<size_t> link;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

/// Without `readTags`, tags are ordinary text too.
StyledText ReadMarkup(std::string_view text, bool readTags);
std::string StripMarkup(std::string_view text);

}  // namespace brightmere
