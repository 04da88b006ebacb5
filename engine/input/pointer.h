// Pointer events, and the interface through which a component takes them.
#pragma once

#include "engine/base/geometry.h"

namespace brightmere {

constexpr int MousePointerId = -1;

struct PointerEvent {
    /// A finger's id, or `MousePointerId`.
    int pointerId = MousePointerId;
    /// In screen pixels.
    Vec2 position;
    /// Since this pointer's previous event.
    Vec2 delta;
    /// On a release: the pointer was not lifted but taken away, as by a pause, so it is no tap.
    bool cancelled = false;
};

/// A press goes to the topmost graphic that is a hit target, and from there up to the nearest object with
/// an enabled handler. Every handler on that object gets the press and all that follows from it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// The pointer has come over the object, pressed or not.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, when that was over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

}  // namespace brightmere
