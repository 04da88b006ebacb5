// The board and the tray at one instant, as plain data. The rules read it and answer with positions: a
// jewel is named by the cell that it lies on.
#pragma once

#include <vector>

#include "game/data/grid_pos.h"
#include "game/rules/grid.h"

namespace brightmere::rules {

struct Cell {
    GridPos at;
    int expectedColorId = NoColor;
    int jewelColorId = NoColor;
    bool isLockedByProgression = false;
    bool isJewelMoving = false;  ///< The jewel belongs here, but is still in the air.
    float jewelScale = 1;        ///< A lifted jewel is larger, and so a little easier to hit.

    bool IsOnBoard() const { return CellTypeAt(at) == CellType::Board; }
    bool IsEmpty() const { return jewelColorId == NoColor; }
    bool IsComplete() const { return IsOnBoard() && !IsEmpty() && jewelColorId == expectedColorId; }
    bool IsUsableSlot() const { return !IsOnBoard() && !isLockedByProgression; }
    bool HoldsMisplacedJewel() const { return IsOnBoard() && !IsEmpty() && !IsComplete(); }
    bool HoldsSelectableJewel() const { return HoldsMisplacedJewel() && !isJewelMoving; }
};

/// One jewel's part in a plan.
struct Move {
    GridPos from;
    GridPos to;

    friend bool operator==(const Move&, const Move&) = default;
};

class Board {
public:
    /// Both lists are in creation order, which settles ties. `jewels` holds the occupied positions.
    Board(std::vector<Cell> cells, std::vector<GridPos> jewels);

    const std::vector<Cell>& Cells() const { return cells_; }
    const std::vector<GridPos>& Jewels() const { return jewels_; }
    GridBounds Bounds() const { return bounds_; }

    /// Null where there is no cell.
    const Cell* Find(GridPos at) const {
        const int index = indexAt_.Get(at);
        return index < 0 ? nullptr : &cells_[index];
    }

    const Cell& At(GridPos at) const {
        assert(Find(at));
        return *Find(at);
    }

    bool IsEmptySeatOf(GridPos at, int colorId) const;

private:
    std::vector<Cell> cells_;
    std::vector<GridPos> jewels_;
    GridBounds bounds_;
    GridMap<int> indexAt_;
};

}  // namespace brightmere::rules
