/*
 * Computes slot positions around the tray's centre, and the tray's height, from the row count.
 */
#include "game/rules/tray_layout.h"

namespace brightmere::rules {
namespace {

constexpr float ColumnStep = BufferTrayCellSize + BufferTrayGapX;
constexpr float RowStep = BufferTrayCellSize + BufferTrayGapY;

}  // namespace

BufferTrayLayout GetBufferTrayLayout(int rows) {
    // With 2 rows the steps are 75 and 88, so the first slot lies at (-412.5, 44). Rows then go
    // down from there.
    return {.step = {ColumnStep, RowStep},
            .first = {-(BufferColumnsPerRow - 1) * ColumnStep / 2, (rows - 1) * RowStep / 2}};
}

Vec2 GetBufferCellAnchoredPosition(int row, int column, int rows) {
    const auto [step, first] = GetBufferTrayLayout(rows);
    return {first.x + column * step.x, first.y - row * step.y};
}

float GetBufferLayoutHeightForRowCount(int rows) {
    return (rows - 1) * RowStep + BufferTrayContainerPadding + BufferTrayCellSize;
}

}  // namespace brightmere::rules
