// The screen and the one camera. Screen positions are pixels from the bottom left; the world has its
// origin in the middle of the screen and is ten units high.
#pragma once

#include "engine/base/geometry.h"

namespace brightmere {

class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static Rect SafeArea();
};

/// Orthographic, and it never moves.
class Camera {
public:
    static constexpr float WorldHeight = 10;

    static float PixelsPerUnit();
    static Vec2 WorldToScreen(Vec2 world);
    static Vec2 ScreenToWorld(Vec2 screen);
};

}  // namespace brightmere
