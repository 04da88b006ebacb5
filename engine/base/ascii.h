// Blanks and letter case, in ASCII only and whatever the locale. Other bytes pass untouched.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace brightmere {

/// A view into `text`.
constexpr std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

inline std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

}  // namespace brightmere
