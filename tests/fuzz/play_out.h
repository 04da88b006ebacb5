// The proof that a board can be played: it is won.
#pragma once

#include "tests/game/board_test.h"

namespace brightmere::testing {

/// Makes a player's moves, without waiting for the flights, and fails unless they win the level.
void PlayOut(BoardTest& game);

}  // namespace brightmere::testing
