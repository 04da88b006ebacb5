// A piece of behaviour or looks on a scene object, with the hooks that the frame loop calls.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/object.h"
#include "engine/tasks/task.h"

namespace brightmere {

class Component;
class Fields;
class SceneObject;

/// What the scene must know of a component's class: how to make another, and which hooks it overrides.
/// A board has thousands of components, and those without per-frame hooks cost a frame nothing.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    bool starts;
    bool updates;
    bool lateUpdates;
};

/// Made only by `SceneObject::AddComponent`, by layouts and by cloning; it needs a default constructor,
/// and does its set-up in `OnCreate`. A hook may add, destroy, activate and move objects freely.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active along with all its ancestors.
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Like `StartTask`, but it also ends when the object is deactivated, and does not start on an
    /// inactive one.
    TaskHandle StartRoutine(Task<> routine);

    /// Names the members that a layout may set and that a clone copies (see fields.h). An override calls
    /// its base class's first.
    virtual void BindFields(Fields& /*fields*/) {}

    /// Once, when the object is first active. A layout's fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every `OnUpdate`, task and tween of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to everything destroyed along with it still read.
    virtual void OnDestroy() {}

private:
    friend class LayoutBuilder;
    friend class Scene;
    friend class SceneObject;

    /// Calls whichever of the created, enabled and disabled hooks are due.
    void RefreshRunning();
    void ShutDown();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool shutDown_ = false;
};

namespace detail {

// An override has its own class in its type, and a private one cannot be named at all.
using InheritedHook = void (Component::*)();
template <class T>
concept InheritsStart = std::is_same_v<decltype(&T::OnStart), InheritedHook>;
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::OnUpdate), InheritedHook>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::OnLateUpdate), InheritedHook>;

}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static constexpr ComponentType Type{
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .starts = !detail::InheritsStart<T>,
        .updates = !detail::InheritsUpdate<T>,
        .lateUpdates = !detail::InheritsLateUpdate<T>,
    };
    return Type;
}

}  // namespace brightmere
