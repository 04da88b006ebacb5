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

/// The slots around a tap in the tray. The three that are named are unlocked.
struct TrayProximity {
    std::optional<GridPos> nearestAny;
    std::optional<GridPos> nearestEmpty;
    std::optional<GridPos> nearestOccupied;
    bool isNearerToFilled = false;  ///< Than to every empty slot and every locked one.
};

TrayProximity GetBufferEmptyCategoryVsFilledProximity(const Board& board, const GridOnScreen& tray, Vec2 tap);

}  // namespace brightmere::rules
