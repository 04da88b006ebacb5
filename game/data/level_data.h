// One level file: the finished picture, and the scrambled layout that the level starts from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "game/data/grid_pos.h"

namespace brightmere {

struct LevelGrid {
    int Width = 0;
    int Height = 0;
};

/// An entry of the author's palette. Play goes by colour ids alone.
struct LevelColorData {
    int Id = 0;
    std::string Hex;
    int Count = 0;

    /// `Hex` as a colour; opaque white when it is malformed.
    Color GetColor() const;
};

struct LevelData {
    /// Colour ids by row, then column, the top row first.
    using Rows = std::vector<std::vector<int>>;

    int Id = 0;
    int Difficulty = 0;
    LevelGrid Grid;
    std::vector<LevelColorData> Colors;
    Rows CompleteBoard;
    Rows InitialBoard;

    /// Throws a std::exception when the text is not JSON or a field is of the wrong kind. Safe on any thread.
    static LevelData Parse(std::string_view jsonString);

    /// Why no board can be built from this level, if there is a reason.
    std::optional<std::string> FindFault() const;

    /// NoColor for a hole, and for any position off the grid.
    int ExpectedColorAt(GridPos at) const;

    /// NoColor where the level starts without a jewel, which includes every hole.
    int InitialColorAt(GridPos at) const;
};

}  // namespace brightmere
