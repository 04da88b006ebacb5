// Turns each frame's touches and mouse into pointer events for the objects under them.
#pragma once

#include <vector>

#include "engine/base/object.h"
#include "engine/input/pointer.h"

namespace brightmere {

class InputField;
class InputState;
class SceneObject;

class EventSystem {
public:
    void Dispatch(const InputState& input);

    /// The object whose handlers would get a press at that screen position, if any.
    static SceneObject* HandlerAt(Vec2 screen);
    /// The hit target that a press at that screen position lands on, if any, whether or not anything handles
    /// the press. Code that polls the pointers itself asks it, to take only the presses on its own surface.
    static SceneObject* TargetAt(Vec2 screen);

    /// The text input that typing goes to, if any.
    InputField* Focus() const { return focus_.Get(); }
    void SetFocus(InputField* field);

private:
    struct Pointer {
        int id = 0;
        Handle<SceneObject> pressed;
        Handle<SceneObject> hovered;
    };
    struct Change {
        bool down = false;
        bool up = false;
        bool cancelled = false;
    };

    void Track(const PointerEvent& event, Change change);

    std::vector<Pointer> pointers_;
    Handle<InputField> focus_;
};

}  // namespace brightmere
