/*
 * Fits the board's square cells into the room between header and tray, and converts between grid
 * positions and canvas positions. LayOutBoard computes the measures, and the wand functions work
 * from the finished layout. Rows count downwards while y grows upwards, so each conversion flips
 * the sign of the vertical part.
 */
#include "game/rules/board_layout.h"

#include <algorithm>
#include <cmath>

#include "game/data/const.h"
#include "game/rules/booster_plans.h"

namespace brightmere::rules {
namespace {

/// From the centre of the wand frame's top-left cell to the centre of the frame.
constexpr float WandCenterOffsetCells = (WandAreaCells - 1) / 2.0f;

// Works in cells, measured from the centre of cell 0: a frame centre at WandCenterOffsetCells +
// 2.3 puts the first cell at 2.3, which rounds to 2. A frame dragged too far is held at the last
// place where it still fits whole.
int SnapWandAxis(float centerCells, int cellCount) {
    const auto first = static_cast<int>(std::lrint(centerCells - WandCenterOffsetCells));
    // Not a clamp: on a board narrower than the frame the upper limit is below zero.
    return first < 0 ? 0 : std::min(first, cellCount - WandAreaCells);
}

}  // namespace

Vec2 BoardLayout::CellPosition(GridPos at) const {
    // Four columns of 10 units start at 5 - 20 = -15 and lie at -15, -5, 5 and 15, centred even
    // when the container is wider than the grid.
    const float startX = cellSize / 2 - grid.Width * cellSize / 2;
    const float startY = containerSize.y / 2 - cellSize / 2;
    return {startX + at.x * cellSize, startY - at.y * cellSize};
}

BoardLayout LayOutBoard(LevelGrid grid, const ScreenRoom& room) {
    const float canvasWidth = std::max(room.canvasSize.x, 1.0f);
    const float canvasHeight = std::max(room.canvasSize.y, 1.0f);
    const float unitsPerPx = canvasHeight / std::max(room.screenHeightPx, 1.0f);
    const float top =
        unitsPerPx * (room.safeBottomPx + room.safeHeightPx) - Const::HeaderHeight - Const::BoardMargin;
    const float bottom = room.trayHeight + unitsPerPx * room.safeBottomPx + Const::BufferMarginBottom +
                         Const::BannerHeight + Const::BoardMargin;
    const float width = std::max(canvasWidth - 2 * Const::BoardMargin, Const::BoardWidth);
    // The tighter direction wins: 1000 units for 10 columns allow 100, 600 units for 8 rows allow
    // 75, so the cells are 75. Room of less than 1 counts as 1, which keeps the size above zero.
    const float cellSize = std::min(width / grid.Width, std::max(top - bottom, 1.0f) / grid.Height);
    return {.grid = grid,
            .cellSize = cellSize,
            .containerSize = {width, cellSize * grid.Height},
            .anchorY = std::clamp((top + bottom) / 2 / canvasHeight, 0.0f, 1.0f),
            .maxZoom = std::max(Const::JewelSize / cellSize, 1.0f)};
}

Vec2 ClampPan(Vec2 pan, Vec2 containerSize, float zoom) {
    if (zoom <= UnzoomedScale) return {};
    // Half of what the zoom adds: 400 units at zoom 1.5 become 600, so the board may shift by 100
    // either way.
    const Vec2 limit = containerSize * ((zoom - 1) / 2);
    return {std::clamp(pan.x, -limit.x, limit.x), std::clamp(pan.y, -limit.y, limit.y)};
}

GridPos CenteredWandTopLeft(LevelGrid grid) {
    return {std::max(grid.Width / 2 - WandAreaCells / 2, 0),
            std::max(grid.Height / 2 - WandAreaCells / 2, 0)};
}

Vec2 WandFrameCenter(const BoardLayout& layout, GridPos topLeft) {
    const float offset = layout.cellSize * WandCenterOffsetCells;
    return layout.CellPosition(topLeft) + Vec2{offset, -offset};
}

GridPos SnapWandTopLeft(const BoardLayout& layout, Vec2 center) {
    const Vec2 start = layout.CellPosition({0, 0});
    return {SnapWandAxis((center.x - start.x) / layout.cellSize, layout.grid.Width),
            SnapWandAxis((start.y - center.y) / layout.cellSize, layout.grid.Height)};
}

}  // namespace brightmere::rules
