// What the game takes of the machine apart from its frames: the time to start, memory, and the processor
// while nothing happens.
#pragma once

namespace brightmere::bench {

/// The same quantity for the game and for what it is held against.
struct Pair {
    double measured = 0;
    double yardstick = 0;
};

/// The least milliseconds of `launches` from the launch of the shipped program to its first frame, and of a
/// bare program that draws that frame's quads.
Pair TimeLaunch(int launches);

/// The peak of a bare program that shows a board of `side` x `side` cells in a window, in mebibytes.
double BareMebibytes(int side);

/// The mebibytes that are resident after `lastLevel` of the shipped levels, and after `firstLevel`.
Pair MebibytesOverLevels(int firstLevel, int lastLevel);

}  // namespace brightmere::bench
