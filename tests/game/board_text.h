// Boards written as text, for tests. Rows are separated by spaces; a letter is a colour (a is 1), and a dot
// is a hole in the picture or a cell without a jewel. In a tray, # is a locked slot.
#pragma once

#include <ostream>
#include <string_view>

#include "game/data/level_data.h"
#include "game/rules/board.h"

namespace brightmere {

void PrintTo(GridPos at, std::ostream* out);

namespace rules {
void PrintTo(const Move& move, std::ostream* out);
}

namespace testing {

constexpr int ColorOf(char letter) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 1 : NoColor;
}

LevelData LevelFromText(std::string_view picture, std::string_view jewels);
rules::Board BoardFromText(std::string_view picture, std::string_view jewels, std::string_view tray = "");

}  // namespace testing
}  // namespace brightmere
