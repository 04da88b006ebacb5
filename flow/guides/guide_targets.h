// What the level-1 guide looks for on the board. Without a level manager nothing is found.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "flow/guides/guide_phase.h"
#include "game/seams/guide_seam.h"

namespace brightmere::GuideTargets {

/// The misplaced jewel of that colour that lies farthest right, or left; the last among equals.
Jewel* FindBoardJewel(int colorId, bool preferMaxX);
/// Likewise among the empty cells that expect that colour.
GameCell* FindEmptySeat(int expectedColorId, bool preferMaxX);
/// The misplaced jewels of the seed's colour that touch it, diagonals included, and the seed.
JewelList GetBoardEightConnectedSameColor(const Jewel& seed);
bool HasBufferJewelsInLayoutAnimation();
bool IsSelectionOnBoard(const JewelList& selection);

/// The jewel that a step has the player pick up from the board; null in the other steps.
Jewel* GuidedJewel(GuidePhase step);
/// The cell that a step has the player fill; null in the other steps.
GameCell* GuidedSeat(GuidePhase step);
/// In world space.
std::optional<Vec2> BufferFirstRowCenter();

/// Whether the player can do what a level-1 step asks, and the placing that follows a picking-up.
bool IsStepPlayable(GuidePhase step, const JewelList& selection);

}  // namespace brightmere::GuideTargets
