/*
 * Answers from the current engine's options, which stay fixed for the run, and derives the
 * camera's two mappings from the same numbers, so that each undoes the other.
 */
#include "engine/runtime/screen.h"

#include "engine/runtime/engine.h"

namespace brightmere {

int Screen::Width() {
    return Engine::Current().Options().screenWidth;
}

int Screen::Height() {
    return Engine::Current().Options().screenHeight;
}

Vec2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect Screen::SafeArea() {
    return Engine::Current().Options().safeArea.value_or(Rect{{}, Size()});
}

float Camera::PixelsPerUnit() {
    return Screen::Size().y / WorldHeight;
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    // On a 1080 by 1920 screen a unit is 192 pixels, so (1, 2) lands on (732, 1344).
    return world * PixelsPerUnit() + Screen::Size() / 2;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) {
    return (screen - Screen::Size() / 2) / PixelsPerUnit();
}

}  // namespace brightmere
