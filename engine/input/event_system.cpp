/*
 * Dispatch passes each touch and then the mouse through Track, which remembers what every pointer
 * hovers and what it pressed. Drags and the release therefore reach the pressed object even after
 * the pointer has left it. Targets are found by searching the canvas layers from last to first,
 * climbing to the nearest object with a handler, and rejecting what lies outside the cover. Typed
 * text goes last, so a press that drops the focus also keeps that frame's text from the old field.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <ranges>

#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"

namespace brightmere {
namespace {

PointerHandler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

bool HasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& each) { return AsHandler(*each) != nullptr; });
}

// The handle is tested before each component, so a null target gets nothing and sending stops if a
// handler leaves the handle empty.
void Send(const Handle<SceneObject>& to, void (PointerHandler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
    // By index, because a handler may add components.
    for (size_t i = 0; to && i < to->Components().size(); ++i) {
        if (PointerHandler* handler = AsHandler(*to->Components()[i])) (handler->*hook)(event);
    }
}

/// The last drawn raycast target at `screen`, among what belongs to `layer` at or below `object`.
SceneObject* TopmostHit(SceneObject& object, const Canvas& layer, Vec2 screen) {
    if (!object.ActiveSelf()) return nullptr;
    const auto [graphic, group, canvas] = object.Visuals();
    // This drops the whole subtree, not just the group's own graphic.
    if (group && !group->BlocksRaycasts()) return nullptr;
    // A nested canvas that is a layer itself is not searched as part of this one.
    if (canvas && canvas != &layer && canvas->IsLayer()) return nullptr;

    // Children come before the object itself, and later ones first, so the reverse of drawing
    // order decides the hit.
    for (SceneObject& child : object.Children() | std::views::reverse) {
        if (SceneObject* hit = TopmostHit(child, layer, screen)) return hit;
    }
    const bool catches = graphic && graphic->RaycastTarget();
    return catches && object.ContainsScreenPoint(screen) ? &object : nullptr;
}

SceneObject* TopmostHit(Vec2 screen) {
    for (const Canvas* layer : Canvas::Layers() | std::views::reverse) {
        if (!layer->GetObject().GetComponent<PointerRaycaster>()) continue;
        if (SceneObject* hit = TopmostHit(layer->GetObject(), *layer, screen)) return hit;
    }
    return nullptr;
}

/// Null for what lies outside the cover while there is one, since the cover takes every press.
SceneObject* Uncovered(SceneObject* object) {
    const SceneObject* cover = Engine::Current().Cover();
    return object && (!cover || object->IsSelfOrDescendantOf(*cover)) ? object : nullptr;
}

}  // namespace

void EventSystem::Dispatch(const InputState& input) {
    for (const Touch& touch : input.Touches()) {
        const Change change{touch.phase == TouchPhase::Began, touch.IsLifted(),
                            touch.phase == TouchPhase::Canceled};
        // Track must run before the finger is forgotten, since the release goes to the object
        // stored in its entry.
        Track({touch.fingerId, touch.position, touch.delta}, change);
        if (change.up)
            std::erase_if(pointers_, [&](const Pointer& each) { return each.id == touch.fingerId; });
    }
    const Mouse& mouse = input.GetMouse();
    Track({MousePointerId, mouse.position, mouse.delta}, {mouse.wentDown, mouse.wentUp, mouse.cancelled});
    if (focus_ && !input.Typed().empty()) focus_->Type(input.Typed());
}

SceneObject* EventSystem::HandlerAt(Vec2 screen) {
    SceneObject* object = TopmostHit(screen);
    while (object && !HasHandler(*object)) object = object->Parent();
    // The cover is checked against the handler, not the hit: a hit inside the cover whose nearest
    // handler is above it gives null.
    return Uncovered(object);
}

SceneObject* EventSystem::TargetAt(Vec2 screen) {
    return Uncovered(TopmostHit(screen));
}

void EventSystem::SetFocus(InputField* field) {
    if (focus_ == field) return;
    // The new focus is stored before the previous field is told, so a nested call for the same new
    // field returns at once.
    if (const auto previous = std::exchange(focus_, field)) previous->SetFocused(false);
    if (field) field->SetFocused(true);
}

void EventSystem::Track(const PointerEvent& event, Change change) {
    const bool moved = event.delta != Vec2{};
    // A resting pointer does no work, so an object that slides under it gets its enter event only
    // at the pointer's next move, press or release.
    if (!change.down && !change.up && !moved) return;
    const auto known = std::ranges::find(pointers_, event.pointerId, &Pointer::id);
    Pointer& pointer = known != pointers_.end() ? *known : pointers_.emplace_back(Pointer{event.pointerId});

    // A cancel counts as being over nothing, so the comparison at the end cannot match a pressed
    // object and no click follows.
    const Handle<SceneObject> under = change.cancelled ? nullptr : HandlerAt(event.position);
    if (std::exchange(pointer.hovered, under) != under) Send(under, &PointerHandler::OnPointerEnter, event);
    if (change.down) {
        if (focus_ && under != &focus_->GetObject()) SetFocus(nullptr);
        pointer.pressed = under;
        Send(under, &PointerHandler::OnPointerDown, event);
        // Returning here loses no release, because InputState puts a press and its release in
        // different frames.
        return;
    }
    if (moved) Send(pointer.pressed, &PointerHandler::OnDrag, event);
    if (!change.up) return;

    const Handle<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    PointerEvent release = event;
    release.cancelled = change.cancelled;
    Send(pressed, &PointerHandler::OnPointerUp, release);
    if (pressed == under) Send(pressed, &PointerHandler::OnPointerClick, release);
}

}  // namespace brightmere
