/*
 * Computes the wave as pure functions of time, position and board. A cell's distance from the
 * centre rectangle gives its ring, and the ring gives a delay. The end delay is built from the
 * same helpers plus one full hop, so it keeps in step with them.
 */
#include "game/rules/celebration.h"

#include <algorithm>

#include "engine/base/geometry.h"
#include "engine/tween/ease.h"

namespace brightmere::rules {
namespace {

constexpr float RiseSeconds = Const::LevelCompleteCelebrationRiseHoldFrames * Const::FrameTime;
constexpr float FallSeconds = Const::LevelCompleteCelebrationFallFrames * Const::FrameTime;
constexpr float SettleSeconds = Const::LevelCompleteCelebrationSettleScaleFrames * Const::FrameTime;
constexpr float RiseRatio = 0.2f;
constexpr float RisenScale = 1.1f;
constexpr float FallenScale = 0.9f;
constexpr float MinMeasurableHeight = 0.01f;

}  // namespace

// Each phase starts at the scale where the one before ended, 1 to 1.1 to 0.9 to 1, so that the
// size does not jump.
Hop CelebrationHopAt(float seconds) {
    if (seconds < RiseSeconds) {
        const float t = Evaluate(Ease::OutQuad, seconds / RiseSeconds);
        return {t, Lerp(1, RisenScale, t)};
    }
    if (seconds < RiseSeconds + FallSeconds) {
        const float t = Evaluate(Ease::InQuad, (seconds - RiseSeconds) / FallSeconds);
        return {1 - t, Lerp(RisenScale, FallenScale, t)};
    }
    // Counting back from the end makes `left` exactly 0 at CelebrationSeconds, whatever rounding
    // the phase sums carry.
    const float left = (CelebrationSeconds - seconds) / SettleSeconds;
    return {0, Lerp(FallenScale, 1, Evaluate(Ease::InOutSine, 1 - left))};
}

float CelebrationRise(float jewelHeight) {
    return RiseRatio * (jewelHeight > MinMeasurableHeight ? jewelHeight : Const::JewelSize);
}

float CelebrationRingDelay(int ringIndex) {
    return ringIndex * Const::LevelCompleteCelebrationRingStaggerFrames * Const::FrameTime;
}

std::optional<GridBounds> TryGetBoardCelebrationCenterRect(const Board& board) {
    GridBounds picture;
    for (const Cell& cell : board.Cells()) {
        if (cell.IsOnBoard()) picture.Include(cell.at);
    }
    if (picture.IsEmpty()) return std::nullopt;
    const GridPos corner = picture.min;
    // Integer halves pick one middle column from an odd width and two from an even one: from x 0,
    // width 5 gives 2 to 2 and width 6 gives 2 to 3.
    return GridBounds{{corner.x + (picture.Width() - 1) / 2, corner.y + (picture.Height() - 1) / 2},
                      {corner.x + picture.Width() / 2, corner.y + picture.Height() / 2}};
}

int GetCelebrationChebyshevRingFromCenterRect(GridPos at, GridBounds center) {
    // Inside the rectangle all differences are zero or less, hence the 0. For a centre from 2 to 3
    // on both axes, (5, 1) is 2 to the right and 1 above: ring 2.
    return std::max({0, center.min.x - at.x, at.x - center.max.x, center.min.y - at.y, at.y - center.max.y});
}

float GetWholeLevelCelebrationEndDelayAfterPlayWholeLevelStart(const Board& board) {
    int lastRing = 0;
    if (const auto center = TryGetBoardCelebrationCenterRect(board)) {
        for (const Cell& cell : board.Cells()) {
            if (!cell.IsComplete()) continue;
            lastRing = std::max(lastRing, GetCelebrationChebyshevRingFromCenterRect(cell.at, *center));
        }
    }
    return CelebrationRingDelay(lastRing) + CelebrationSeconds;
}

}  // namespace brightmere::rules
