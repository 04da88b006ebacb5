// The scenes that are timed, all played by taps and pinches.
#pragma once

#include "tools/bench/costs.h"

namespace brightmere::bench {

namespace scene {

/// Every frame of a move of an eighth of the board, until its last landing.
constexpr const char* Flight = "flight";
/// Those of its frames in which a jewel lands.
constexpr const char* Landing = "landing";
constexpr const char* Zoom = "zoom";
/// From the start of the wave over the whole board to the settlement.
constexpr const char* Celebration = "celebration";
/// The frames in which a finger goes down on the board or the tray, or lifts. A move saves in that frame.
constexpr const char* Tap = "tap";
/// From the tap on the booster's button until all that it set off is over.
constexpr const char* Wand = "wand";
constexpr const char* Broom = "broom";
constexpr const char* Magnet = "magnet";
/// Not frames, but the operations alone.
constexpr const char* Save = "save";
constexpr const char* Restore = "restore";
/// The frames between the others, and those of the success popup.
constexpr const char* Other = "other";

}  // namespace scene

/// Plays every scene on boards of `side` x `side` cells; see `LeastOfRounds` and `TimedPlay`.
Costs PlayScenes(int side, int rounds, int drawEvery);

}  // namespace brightmere::bench
