// Whether the popups, the buttons and the banner go with the stage that the game is in.
#pragma once

#include <optional>
#include <string>

#include "tools/drive/game_state.h"

namespace brightmere::testing {

/// What is out of place. Any of it may be so for a moment while screens change, but none for long.
std::optional<std::string> FindScreenFault(const drive::GameState& state);

}  // namespace brightmere::testing
