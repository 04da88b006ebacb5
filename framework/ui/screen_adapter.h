// Fits the reference layout of 1080 by 1920 units to the screen, and converts between their measures.
#pragma once

#include "engine/base/geometry.h"
#include "engine/runtime/screen.h"
#include "engine/scene/component.h"

namespace brightmere {

namespace GameDefine {

constexpr float ScreenUIWidth = 1080;
constexpr float ScreenUIHeight = 1920;
/// In world units.
constexpr float ScreenHeight = Camera::WorldHeight;
constexpr float PlaneDistance = 10;

}  // namespace GameDefine

/// As a component it sets the match of the canvas scaler on its object. The sizes, all in reference
/// units, are worked out once a run.
class ScreenAdapter final : public Component {
public:
    /// 0 to match the width of a narrow screen, else 1 to match the height.
    static int GetMatchWidthOrHeight();
    static Vec2 GetUISize();
    /// As wide as the canvas and as high as the safe area.
    static Vec2 GetUISafeSize();
    /// Reference units to a world unit.
    static float GetUIRatio();
    /// The canvas's height over the reference height.
    static float GetUIRatio1();
    /// The bands outside the safe area: x is the bottom one, y the top one.
    static Vec2 GetBottomTop();

    static Vec2 ScreenToUIPos(Vec2 screen);
    static Vec2 WorldToScreenPos(Vec2 world);
    /// The point that covers `world` on a plane that far from the camera.
    static Vec3 GameToUIPos(Vec2 world, float planeDistance = GameDefine::PlaneDistance);
    /// Measured from the middle of the canvas.
    static Vec2 WorldToUIPos(Vec2 world);

    void OnCreate() override;
};

}  // namespace brightmere
