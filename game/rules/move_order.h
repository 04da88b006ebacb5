// The order in which the jewels of a board selection move, and so which of them land where.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/rules/board.h"

namespace brightmere::rules {

/// The groups of the selection-order experiment. Any other value sorts radially, and never moves small
/// segments first.
enum class JewelPriorityMode { Radial = 0, ByCellColorGroups = 1, FirstRowRadial = 2 };

/// Degrees counter-clockwise from twelve o'clock, below 360.
float GetMappedAngle(GridPos cellPos, GridPos centerPos);

/// Nearest to `origin` first, ties by angle.
struct RadialOrder {
    GridPos origin;

    bool operator()(GridPos a, GridPos b) const;
};

/// Top row first, each row from the left.
bool InReadingOrder(GridPos a, GridPos b);

/// The order of a fresh selection made by a tap on `clickOrigin`.
void ApplyJewelPrioritySelectionSort(const Board& board, std::vector<GridPos>& selection, GridPos clickOrigin,
                                     JewelPriorityMode mode);

/// For a move from the board into the tray.
void ApplyTrayTargetJewelOrdering(const Board& board, std::vector<GridPos>& selection,
                                  JewelPriorityMode mode);

/// For a move within the board, after `streak` such moves of the same selection.
void ApplyBoardOriginBatchJewelOrdering(std::vector<GridPos>& selection, JewelPriorityMode mode, int streak);

/// The selection with its detached pieces smallest first; nothing unless there are several and one is small.
std::optional<std::vector<GridPos>> TryBuildSmallSegmentPriorityOrderOrNull(
    std::span<const GridPos> sourceOrder);

}  // namespace brightmere::rules
