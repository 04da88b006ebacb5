// How large a level's board is drawn and where: between the header and the tray, as large as fits. Lengths
// are canvas units, and positions are measured from the board's centre with y up.
#pragma once

#include "engine/base/geometry.h"
#include "game/data/level_data.h"

namespace brightmere::rules {

struct ScreenRoom {
    Vec2 canvasSize;
    float screenHeightPx = 0;
    float safeBottomPx = 0;
    float safeHeightPx = 0;
    float trayHeight = 0;
};

struct BoardLayout {
    LevelGrid grid;
    float cellSize = 0;
    Vec2 containerSize;
    float anchorY = 0;  ///< The height of the board's centre, as a fraction of the canvas.
    float maxZoom = 1;

    Vec2 CellPosition(GridPos at) const;
};

BoardLayout LayOutBoard(LevelGrid grid, const ScreenRoom& room);

/// A board at no more than this scale counts as not zoomed.
inline constexpr float UnzoomedScale = 1.01f;

/// The nearest pan at which the zoomed board still covers its own unzoomed rectangle.
Vec2 ClampPan(Vec2 pan, Vec2 containerSize, float zoom);

/// The wand frame's first place, as the grid position of its top-left cell.
GridPos CenteredWandTopLeft(LevelGrid grid);

Vec2 WandFrameCenter(const BoardLayout& layout, GridPos topLeft);

/// The place on the board that is nearest to a frame dragged to `center`.
GridPos SnapWandTopLeft(const BoardLayout& layout, Vec2 center);

}  // namespace brightmere::rules
