/*
 * Converts SDL events into engine input calls. Positions go from window units, with y down, to
 * game screen pixels, with y up, through the rectangle that Letterbox gives. The one state kept
 * between events is the map from SDL's finger identifiers to small ids, which ReportFinger fills
 * on touch and empties on lift.
 */
#include "hosts/desktop/window_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/runtime/screen.h"

namespace brightmere {
namespace {

/// A window measures from its top left.
Vec2 ToScreen(Vec2 inWindow, Vec2 windowSize) {
    const Rect shown = Letterbox(Screen::Size(), windowSize);
    // The screen is 100x200 and the window 400x400, say: the picture spans x 100 to 300, so the
    // window point (100, 0) becomes (0, 200), the screen's top left. Points on the bars fall
    // outside the screen and are not clamped.
    return Vec2{inWindow.x - shown.min.x, shown.max.y - inWindow.y} * (Screen::Size().x / shown.Width());
}

Vec2 MouseToScreen(int x, int y, Vec2 windowSize) {
    // Adding a half aims at the middle of the mouse's pixel instead of its corner.
    return ToScreen(Vec2{static_cast<float>(x), static_cast<float>(y)} + Vec2::All(0.5f), windowSize);
}

// SDL's text events do not carry these keys, so they are typed from the key press.
void ReportKey(SDL_Keycode key, InputState& input) {
    if (key == SDLK_BACKSPACE) input.Type("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.Type("\n");
}

}  // namespace

Rect Letterbox(Vec2 screen, Vec2 area) {
    // The smaller ratio makes both sides fit; the larger would push one side out of the area.
    const Vec2 size = screen * std::min(area.x / screen.x, area.y / screen.y);
    return {(area - size) / 2, (area + size) / 2};
}

void WindowInput::Report(const SDL_Event& event, Vec2 windowSize, InputState& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.MouseMove(MouseToScreen(event.motion.x, event.motion.y, windowSize));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position goes in first, so that the press or release happens where the event
            // says, even without a motion event before it.
            input.MouseMove(MouseToScreen(event.button.x, event.button.y, windowSize));
            input.MouseButton(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: input.Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ReportFinger(event.tfinger,
                         ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * windowSize, windowSize), input);
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN: ReportKey(event.key.keysym.sym, input); break;
        default: break;
    }
}

void WindowInput::ReportFinger(const SDL_TouchFingerEvent& event, Vec2 position, InputState& input) {
    const std::pair key{event.touchId, event.fingerId};
    const auto finger = fingers_.find(key);
    if (finger == fingers_.end()) {
        // A move or lift of a finger whose touch was never seen has no id to report under.
        if (event.type != SDL_FINGERDOWN) return;
        const int id = LowestFreeId();
        fingers_.emplace(key, id);
        input.FingerDown(id, position);
    } else if (event.type == SDL_FINGERUP) {
        input.FingerUp(finger->second);
        fingers_.erase(finger);
    } else {
        input.FingerMove(finger->second, position);
    }
}

int WindowInput::LowestFreeId() const {
    // With ids 0 and 2 in use the next finger gets 1; a lifted finger's id is used again.
    int id = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

}  // namespace brightmere
