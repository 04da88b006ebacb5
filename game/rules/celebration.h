// The wave that runs over a finished picture: ring by ring from its centre, each jewel hops once.
#pragma once

#include <optional>

#include "game/data/const.h"
#include "game/rules/board.h"

namespace brightmere::rules {

/// The length of one jewel's hop.
inline constexpr float CelebrationSeconds =
    (Const::LevelCompleteCelebrationRiseHoldFrames + Const::LevelCompleteCelebrationFallFrames +
     Const::LevelCompleteCelebrationSettleScaleFrames) *
    Const::FrameTime;

struct Hop {
    float height;  ///< From 0 to 1.
    float scale;
};

Hop CelebrationHopAt(float seconds);

/// How high a jewel hops, in canvas units.
float CelebrationRise(float jewelHeight);

/// Seconds from the start of the wave until it reaches a ring.
float CelebrationRingDelay(int ringIndex);

/// The middle one or two columns and rows of the picture; nothing without board cells.
std::optional<GridBounds> TryGetBoardCelebrationCenterRect(const Board& board);

/// How many cells `at` lies outside `center`, a diagonal step counting as one.
int GetCelebrationChebyshevRingFromCenterRect(GridPos at, GridBounds center);

/// Seconds from the start of the wave until its outermost jewel has settled.
float GetWholeLevelCelebrationEndDelayAfterPlayWholeLevelStart(const Board& board);

}  // namespace brightmere::rules
