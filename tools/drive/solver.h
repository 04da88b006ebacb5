// Plays a level by taps alone, knowing no more than the screen shows.
#pragma once

#include <limits>
#include <optional>

#include "tools/drive/game_state.h"

namespace brightmere::drive {

class Player;

/// The next tap towards a win on a board at rest; absent when there is nothing left to do. It fills cells
/// whenever it can and parks a group only when it cannot, so it never goes round in circles.
std::optional<Vec2> NextTap(const BoardState& board);

/// Plays until the level is won, which it answers, or until it has made `maxMoves` moves, or something else
/// wants the player first: a popup, a tutorial, the wand. Throws a `DriveError` when a tap has no effect, and
/// when taps go on changing the selection without a move.
bool Solve(Player& player, int maxMoves = std::numeric_limits<int>::max());

}  // namespace brightmere::drive
