// What has to hold on the board whatever the player does. Each check throws `std::runtime_error` with what
// it found, and passes while there is no whole board.
#pragma once

namespace brightmere::testing {

/// Holds between any two frames: the jewels are the level's, they and their cells point at each other, and
/// the flight counters and the selection agree with them.
void CheckBoard();

/// Holds once the board has been left alone: nothing flies, every jewel is seen on its cell, the tray is
/// closed up, and a finished picture has been won.
void CheckBoardAtRest();

}  // namespace brightmere::testing
