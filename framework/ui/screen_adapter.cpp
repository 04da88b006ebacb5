/*
 * Works out one fit of the canvas to the screen and derives the canvas sizes and the pixel
 * conversions from it. Whichever call needs it first fills the cache, so the static methods do not
 * depend on OnCreate.
 */
#include "framework/ui/screen_adapter.h"

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "framework/core/statics_for_tests.h"

namespace brightmere {

namespace {

struct Fit {
    int matchWidthOrHeight;
    Vec2 size;
    Vec2 safeSize;
};

// On a screen of 1440 by 3200 the ratio 0.45 is below 0.5625, so the width stays 1080 and the
// height becomes 2400; a safe area 3040 pixels high then gives 2280. On 1536 by 2048, at 0.75, the
// height stays 1920 and the width becomes 1440.
Fit FitToScreen() {
    using namespace GameDefine;
    const Vec2 screen = Screen::Size();
    const bool narrow = screen.x / screen.y < ScreenUIWidth / ScreenUIHeight;
    const Vec2 size = narrow ? Vec2{ScreenUIWidth, ScreenUIWidth * screen.y / screen.x}
                             : Vec2{ScreenUIHeight * screen.x / screen.y, ScreenUIHeight};
    return {narrow ? 0 : 1, size, {size.x, Screen::SafeArea().Height() / screen.y * size.y}};
}

/// Worked out on first use, once a run.
std::optional<Fit> fit;

const Fit& CurrentFit() {
    if (!fit) fit = FitToScreen();
    return *fit;
}

// One factor serves both axes because the canvas has the screen's proportions: 2400 units over
// 3200 pixels is 0.75.
float UnitsPerPixel() {
    return CurrentFit().size.y / Screen::Size().y;
}

}  // namespace

void ScreenAdapter::OnCreate() {
    if (auto* scaler = GetObject().GetComponent<CanvasScaler>())
        scaler->SetMatchWidthOrHeight(static_cast<float>(GetMatchWidthOrHeight()));
}

int ScreenAdapter::GetMatchWidthOrHeight() {
    return CurrentFit().matchWidthOrHeight;
}

Vec2 ScreenAdapter::GetUISize() {
    return CurrentFit().size;
}

Vec2 ScreenAdapter::GetUISafeSize() {
    return CurrentFit().safeSize;
}

float ScreenAdapter::GetUIRatio() {
    return GetUISize().y / GameDefine::ScreenHeight;
}

float ScreenAdapter::GetUIRatio1() {
    return GetUISize().y / GameDefine::ScreenUIHeight;
}

Vec2 ScreenAdapter::GetBottomTop() {
    const Rect safe = Screen::SafeArea();
    return Vec2{safe.min.y, Screen::Size().y - safe.max.y} * UnitsPerPixel();
}

Vec2 ScreenAdapter::ScreenToUIPos(Vec2 screen) {
    return screen * UnitsPerPixel();
}

Vec2 ScreenAdapter::WorldToScreenPos(Vec2 world) {
    return Camera::WorldToScreen(world);
}

Vec3 ScreenAdapter::GameToUIPos(Vec2 world, float planeDistance) {
    // An orthographic camera shows every plane alike.
    return {world.x, world.y, planeDistance};
}

// Taking off half the canvas moves the origin to its middle: on 1440 by 3200 the pixel (720, 1600)
// becomes (540, 1200) and then (0, 0).
Vec2 ScreenAdapter::WorldToUIPos(Vec2 world) {
    return ScreenToUIPos(WorldToScreenPos(world)) - GetUISize() / 2;
}

namespace testing {

// The next call that needs the fit reads the screen anew.
void ResetScreenFit() {
    fit.reset();
}

}  // namespace testing

}  // namespace brightmere
