// Traces the frame around a level's picture, holes and islands included, as straight pieces and corners.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "game/data/level_data.h"

namespace brightmere::rules {

/// Unturned, a straight piece is upright with the board on its right, a convex corner has its one cell at
/// the bottom right, and a concave corner has its one gap there.
enum class OutlineShape { Horizontal, Vertical, Convex, Concave };

struct OutlineTurn {
    float degrees = 0;  ///< Counter-clockwise.
    bool mirrorX = false;
    bool mirrorY = false;

    friend bool operator==(const OutlineTurn&, const OutlineTurn&) = default;
};

struct OutlinePiece {
    OutlineShape shape;
    Vec2 position;  ///< From the board's centre, y up.
    Vec2 size;      ///< Before the turn.
    OutlineTurn turn;
};

/// The pieces to create in one frame of a level load; there may be none.
using OutlineBatch = std::vector<OutlinePiece>;

/// The pieces in drawing order, never more than `batchSize` to a frame.
std::vector<OutlineBatch> TraceOutline(const LevelData& level, float cellSize, int batchSize);

}  // namespace brightmere::rules
