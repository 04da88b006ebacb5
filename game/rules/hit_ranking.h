// What a tap means to hit. Fingers are blunt and cells can be tiny, so a tap reaches well beyond the cell
// under it, and favours the small groups that are hardest to aim at.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "game/rules/board.h"

namespace brightmere::rules {

/// Where the cells of the board, or the slots of the tray, appear on the screen. In pixels.
struct GridOnScreen {
    Vec2 origin;  ///< The centre of position (0, 0).
    Vec2 step;    ///< What one more x, and one more y, add to it.
    float side = 0;

    Vec2 CenterOf(GridPos at) const { return {origin.x + step.x * at.x, origin.y + step.y * at.y}; }
    bool Covers(GridPos at, Vec2 point) const;
};

/// How far a tap reaches for a jewel that is `side` pixels wide and one of a group of `componentSize`.
float GetBoardJewelClickThreshold(float side, int componentSize);

/// The board jewel that a tap selects.
std::optional<GridPos> ResolveBoardJewelForSelection(const Board& board, const GridOnScreen& grid, Vec2 tap);

/// The nearest empty cell within reach that expects `colorId`.
std::optional<GridPos> FindTargetCell(const Board& board, const GridOnScreen& grid, Vec2 tap, int colorId);

bool IsOverBoardCell(const Board& board, const GridOnScreen& grid, Vec2 tap);

enum class SlotFilter { Any, EmptyOnly, OccupiedOnly };

/// However far from the tap it is.
std::optional<GridPos> TryFindClosestUnlockedBufferCell(const Board& board, const GridOnScreen& tray,
                                                        Vec2 tap, SlotFilter filter);

/// A tap on a slot that is still locked means the same as one on an empty slot.
bool IsBufferSlotEmptyCategory(const Cell& cell);

/// In pixels; the largest float where the tray has no such slot.
struct TrayProximity {
    float distNearestEmptyCategory;
    float distNearestFilledUnlocked;

    bool IsNearerToFilled() const;
};

TrayProximity GetBufferEmptyCategoryVsFilledProximity(const Board& board, const GridOnScreen& tray, Vec2 tap);

}  // namespace brightmere::rules
