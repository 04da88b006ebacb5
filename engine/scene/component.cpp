/*
 * Calls a component's life hooks by comparing the state that is due with flags for what has
 * already been called. The flags change before their hooks run, so a hook that re-enters this code
 * sees the new state and no hook is called twice for one change.
 */
#include "engine/scene/component.h"

#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task_scheduler.h"

namespace brightmere {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::DestroyComponent() {
    Scene::Current().doomed_.emplace_back(this);
}

TaskHandle Component::StartRoutine(Task<> routine) {
    if (!object_->ActiveInHierarchy()) return {};
    return Engine::Current().Tasks().Start(this, TaskScheduler::Kind::Routine, std::move(routine));
}

void Component::RefreshRunning() {
    if (shutDown_) return;
    if (!object_->ActiveInHierarchy()) {
        // Inactivity of the object ends routines; disabling the component alone does not.
        StopRoutines();
    } else if (!std::exchange(created_, true)) {
        OnCreate();
    }

    // Read only now, since the hook above may have changed either.
    const bool running = enabled_ && object_->ActiveInHierarchy();
    if (running == running_) return;
    running_ = running;
    if (!running) return OnDisable();
    Scene::Current().List(*this);
    OnEnable();
}

void Component::ShutDown() {
    // From here on `RefreshRunning` does nothing, so the last hooks cannot bring the component
    // back to life.
    if (std::exchange(shutDown_, true)) return;
    if (std::exchange(running_, false)) OnDisable();
    if (created_) OnDestroy();
}

}  // namespace brightmere
