// What a player who wants to get on would tap, on any screen.
#pragma once

#include <optional>

#include "tools/drive/game_state.h"

namespace brightmere::testing {

/// Closes what is in the way, follows a tutorial, or plays a good move. Absent when it is best to wait.
std::optional<Vec2> WiseTap(const drive::GameState& state);

}  // namespace brightmere::testing
