#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/engine.h"

namespace brightmere {

void InputState::FingerDown(int fingerId, Vec2 position) {
    pending_.push_back({Event::Kind::FingerDown, fingerId, position});
}

void InputState::FingerMove(int fingerId, Vec2 position) {
    pending_.push_back({Event::Kind::FingerMove, fingerId, position});
}

void InputState::FingerUp(int fingerId) {
    pending_.push_back({Event::Kind::FingerUp, fingerId});
}

void InputState::MouseMove(Vec2 position) {
    pending_.push_back({.kind = Event::Kind::MouseMove, .value = position});
}

void InputState::MouseButton(bool down) {
    pending_.push_back({down ? Event::Kind::MouseDown : Event::Kind::MouseUp});
}

void InputState::Wheel(float steps) {
    pending_.push_back({.kind = Event::Kind::Wheel, .value = {0, steps}});
}

void InputState::Type(std::string text) {
    pending_.push_back({.kind = Event::Kind::Type, .text = std::move(text)});
}

void InputState::CancelAll() {
    pending_.clear();
    pending_.push_back({Event::Kind::Cancel});
}

void InputState::BeginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches_) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
    mouse_ = {.position = mouse_.position, .held = mouse_.held};
    typed_.clear();
    while (!pending_.empty() && Apply(pending_.front())) pending_.pop_front();
}

bool InputState::Apply(const Event& event) {
    // A press or a release is seen where it happened, so the mouse stays there for the rest of the frame.
    const bool mouseIsBusy = mouse_.wentDown || mouse_.wentUp;
    switch (event.kind) {
        case Event::Kind::FingerDown:
        case Event::Kind::FingerMove:
        case Event::Kind::FingerUp: return ApplyToFinger(event);
        case Event::Kind::MouseMove:
            if (mouseIsBusy) return false;
            mouse_.delta += event.value - std::exchange(mouse_.position, event.value);
            break;
        case Event::Kind::MouseDown:
            if (mouseIsBusy) return false;
            mouse_.wentDown = !std::exchange(mouse_.held, true);
            break;
        case Event::Kind::MouseUp:
            if (mouseIsBusy) return false;
            mouse_.wentUp = std::exchange(mouse_.held, false);
            break;
        case Event::Kind::Wheel: mouse_.wheel += event.value.y; break;
        case Event::Kind::Type: typed_ += event.text; break;
        case Event::Kind::Cancel:
            // A cancel comes first in its frame, since it drops what was pending. What follows it may start
            // in the same frame: after a resume the first frame takes the first press. Only a finger or a
            // button that it let go waits for the next, as after any release.
            for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
            mouse_.cancelled = mouse_.wentUp = std::exchange(mouse_.held, false);
            break;
    }
    return true;
}

bool InputState::ApplyToFinger(const Event& event) {
    const auto touch = std::ranges::find(touches_, event.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (event.kind == Event::Kind::FingerDown) touches_.push_back({event.fingerId, event.value});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
    if (event.kind == Event::Kind::FingerUp) {
        touch->phase = TouchPhase::Ended;
    } else {
        touch->delta += event.value - std::exchange(touch->position, event.value);
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

std::span<const Touch> Input::Touches() {
    return Engine::Current().GetInput().Touches();
}

const Mouse& Input::GetMouse() {
    return Engine::Current().GetInput().GetMouse();
}

}  // namespace brightmere
