// Touches, the mouse and the keyboard: hosts report what happens, and each frame sees one consistent
// state. Positions are screen pixels from the bottom left.
#pragma once

#include <deque>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace brightmere {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The mouse with its main button. It is not a touch, and a touch does not move it.
struct Mouse {
    Vec2 position;
    Vec2 delta;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    /// Steps turned this frame; positive away from the user.
    float wheel = 0;
    /// This frame's release is a cancel's, not the user's, and so no click.
    bool cancelled = false;
};

class InputState {
public:
    /// Finger ids are 0 or more.
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId);
    void MouseMove(Vec2 position);
    void MouseButton(bool down);
    void Wheel(float steps);
    /// UTF-8 for the focused text input, where '\b' erases a character and '\n' ends the editing.
    void Type(std::string text);
    /// Lets go of everything without clicking, as when the application is paused under a finger. What is
    /// reported after it counts from the frame in which it takes effect.
    void CancelAll();

    /// Applies what has been reported. A press and its release never fall into one frame, however quick.
    void BeginFrame();

    std::span<const Touch> Touches() const { return touches_; }
    const Mouse& GetMouse() const { return mouse_; }
    const std::string& Typed() const { return typed_; }

private:
    struct Event {
        enum class Kind {
            FingerDown,
            FingerMove,
            FingerUp,
            MouseMove,
            MouseDown,
            MouseUp,
            Wheel,
            Type,
            Cancel
        };

        Kind kind;
        int fingerId = 0;
        Vec2 value;
        std::string text;
    };

    /// False when the event has to wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyToFinger(const Event& event);

    std::deque<Event> pending_;
    std::vector<Touch> touches_;
    Mouse mouse_;
    std::string typed_;
};

/// This frame's input, for code that polls it. A lifted finger stays among the touches for one frame.
class Input {
public:
    static std::span<const Touch> Touches();
    /// The fingers on the screen: a lifted one is not, though it is among the touches. A finger let go by a
    /// pause may share its last frame with the first press after the resume, which is then the only one.
    static auto HeldTouches() {
        return Touches() | std::views::filter([](const Touch& touch) { return !touch.IsLifted(); });
    }
    static int TouchCount() { return static_cast<int>(std::ranges::distance(HeldTouches())); }
    static const Mouse& GetMouse();
};

}  // namespace brightmere
