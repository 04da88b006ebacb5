// Where a cell is. Board and tray share one grid: board rows count down from 0, and tray row r is
// y = -(r + 1), so a position alone names a cell.
#pragma once

namespace brightmere {

/// The colour id of a hole in a level, of a cell that starts empty, and of what a tray slot expects.
inline constexpr int NoColor = -1;

enum class CellType { Board = 0, Buffer = 1 };

struct GridPos {
    int x = 0;
    int y = 0;

    friend bool operator==(GridPos, GridPos) = default;
};

constexpr CellType CellTypeAt(GridPos at) {
    return at.y < 0 ? CellType::Buffer : CellType::Board;
}

}  // namespace brightmere
