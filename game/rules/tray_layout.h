// The tray's measurements and the numbering of its slots. Slots are numbered as a page is read, which is
// called tray order.
#pragma once

#include "engine/base/geometry.h"
#include "game/data/grid_pos.h"

namespace brightmere::rules {

inline constexpr int BufferColumnsPerRow = 12;
inline constexpr int MinBufferTrayRows = 2;
inline constexpr int MaxBufferTrayRows = 5;
inline constexpr int MaxBufferTraySlots = BufferColumnsPerRow * MaxBufferTrayRows;
inline constexpr int InitialUnlockedBufferSlots = BufferColumnsPerRow;

inline constexpr float BufferTrayCellSize = 64;
inline constexpr float BufferTrayJewelSize = 54;
inline constexpr float BufferTrayGapX = 11;
inline constexpr float BufferTrayGapY = 24;
inline constexpr float BufferTrayContainerPadding = 44;
inline constexpr float TutorialBufferTrayHeight = 152;

constexpr GridPos SlotPosition(int slotIndex) {
    return {slotIndex % BufferColumnsPerRow, -(slotIndex / BufferColumnsPerRow + 1)};
}

constexpr int SlotIndex(GridPos at) {
    return (-at.y - 1) * BufferColumnsPerRow + at.x;
}

struct BufferTrayLayout {
    Vec2 step;   ///< From one column, and from one row, to the next.
    Vec2 first;  ///< The first slot's centre, from the tray's centre.
};

BufferTrayLayout GetBufferTrayLayout(int rows);
Vec2 GetBufferCellAnchoredPosition(int row, int column, int rows);
float GetBufferLayoutHeightForRowCount(int rows);

}  // namespace brightmere::rules
