// Turns SDL's mouse, touch and key events into the engine's input, in the pixels of the game's screen.
#pragma once

#include <map>
#include <utility>

#include <SDL_events.h>

#include "engine/base/geometry.h"

namespace brightmere {

class InputState;

/// The largest rectangle of the screen's shape that fits in the middle of `area`.
Rect Letterbox(Vec2 screen, Vec2 area);

class WindowInput {
public:
    /// Other kinds of event are ignored. `windowSize` is in the units that SDL reports the mouse in.
    void Report(const SDL_Event& event, Vec2 windowSize, InputState& input);

private:
    void ReportFinger(const SDL_TouchFingerEvent& event, Vec2 position, InputState& input);
    int LowestFreeId() const;

    /// The engine's small id for each finger that is down.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace brightmere
