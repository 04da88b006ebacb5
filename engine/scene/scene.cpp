#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/runtime/engine.h"

namespace brightmere {
namespace {

bool IsDue(const Component* component, const SceneObject* cover) {
    if (!component || !component->IsActiveAndEnabled()) return false;
    return !cover || component->GetObject().IsSelfOrDescendantOf(*cover);
}

/// As handles, so that the hooks called on them may change the tree.
std::vector<Handle<Component>> ComponentsBelow(const SceneObject& object, Search search) {
    std::vector<Handle<Component>> components;
    object.ForEachComponent<Component>(search,
                                       [&](Component& component) { components.emplace_back(component); });
    return components;
}

}  // namespace

Scene::Scene() : top_(SceneObject::Key{}, "Scene"), shelf_(SceneObject::Key{}, "Templates") {
    top_.activeInHierarchy_ = true;
}

Scene& Scene::Current() {
    return Engine::Current().GetScene();
}

void Scene::Update(const SceneObject* cover) {
    std::erase_if(listed_, [](const Handle<Component>& component) {
        if (!component) return true;
        const bool wantsFrames =
            !component->started_ || component->type_->updates || component->type_->lateUpdates;
        component->listed_ = component->running_ && wantsFrames;
        return !component->listed_;
    });
    StartNewcomers(cover);
    // By index, because a hook may enable more components.
    for (size_t i = 0; i < listed_.size(); ++i) {
        Component* component = listed_[i].Get();
        if (IsDue(component, cover) && component->started_) component->OnUpdate();
    }
}

void Scene::LateUpdate(const SceneObject* cover) {
    // What came alive during this frame starts before it is first drawn.
    StartNewcomers(cover);
    for (size_t i = 0; i < listed_.size(); ++i) {
        Component* component = listed_[i].Get();
        if (IsDue(component, cover) && component->started_) component->OnLateUpdate();
    }
}

void Scene::NotifyPause(bool paused) {
    for (const auto& component : ComponentsBelow(top_, Search::ActiveOnly)) {
        if (IsDue(component.Get(), nullptr)) component->OnApplicationPause(paused);
    }
}

void Scene::FinishDestruction() {
    // By index, because a destruction hook may destroy more.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        Object* doomed = doomed_[i].Get();
        if (auto* object = dynamic_cast<SceneObject*>(doomed)) {
            Dispose(*object);
        } else if (auto* component = dynamic_cast<Component*>(doomed)) {
            Dispose(*component);
        }
    }
    doomed_.clear();
}

void Scene::DestroyAll() {
    // Newest first, since what came later may rely on what was there before it.
    while (!top_.children_.empty()) Dispose(top_.children_.back());
    while (!shelf_.children_.empty()) Dispose(shelf_.children_.back());
}

void Scene::List(Component& component) {
    const ComponentType& type = *component.type_;
    const bool wantsFrames = (type.starts && !component.started_) || type.updates || type.lateUpdates;
    if (wantsFrames && !std::exchange(component.listed_, true)) listed_.emplace_back(component);
}

void Scene::StartNewcomers(const SceneObject* cover) {
    for (size_t i = 0; i < listed_.size(); ++i) {
        Component* component = listed_[i].Get();
        if (IsDue(component, cover) && !std::exchange(component->started_, true)) component->OnStart();
    }
}

void Scene::Dispose(SceneObject& object) {
    object.MarkPictureChanged();
    // One at a time, because a hook may rescue what it has borrowed by moving it out of the tree, or
    // return something to a pool inside it.
    for (bool anyLeft = true; anyLeft;) {
        anyLeft = false;
        for (const auto& component : ComponentsBelow(object, Search::IncludeInactive)) {
            if (component->shutDown_ || !component->GetObject().IsSelfOrDescendantOf(object)) continue;
            component->ShutDown();
            anyLeft = true;
        }
    }
    // Tasks stop while all their objects are still whole, so the destructors of their locals are safe.
    for (const auto& component : ComponentsBelow(object, Search::IncludeInactive)) component->End();
    EndTree(object);

    if (object.activeSelf_) --object.parent_->activeChildren_;
    std::list<SceneObject> removed;
    removed.splice(removed.end(), object.parent_->children_, object.self_);
}

void Scene::Dispose(Component& component) {
    SceneObject& object = component.GetObject();
    object.MarkPictureChanged();
    component.ShutDown();
    component.End();
    std::erase_if(object.components_, [&](const auto& each) { return each.get() == &component; });
}

void Scene::EndTree(SceneObject& object) {
    object.End();
    for (SceneObject& child : object.children_) EndTree(child);
}

}  // namespace brightmere
