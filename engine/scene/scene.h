// The one scene: the roots of the tree, the lists of components that want frames, and the objects that
// wait for the end of the frame to be destroyed.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "engine/scene/scene_object.h"

namespace brightmere {

class Scene {
public:
    Scene();

    static Scene& Current();

    std::list<SceneObject>& Roots() { return top_.Children(); }
    /// The parent of every template. It is not in the scene, so nothing below it is ever active.
    SceneObject& TemplateShelf() { return shelf_; }

    /// The first such component on an active object.
    template <class T>
    T* FindComponent() const {
        return top_.GetComponentInChildren<T>();
    }
    template <class T, class Visit>
    void ForEachComponent(const Visit& visit) const {
        top_.ForEachComponent<T>(Search::ActiveOnly, visit);
    }

    /// Grows whenever the picture changes; whoever draws compares it with what it drew last.
    uint64_t PictureRevision() const { return pictureRevision_; }
    void MarkPictureChanged() { ++pictureRevision_; }

    /// With a `cover`, these two reach only the components below it.
    void Update(const SceneObject* cover);
    void LateUpdate(const SceneObject* cover);
    void NotifyPause(bool paused);
    void FinishDestruction();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    void List(Component& component);
    void StartNewcomers(const SceneObject* cover);
    void Dispose(SceneObject& object);
    static void Dispose(Component& component);
    static void EndTree(SceneObject& object);

    SceneObject top_;
    SceneObject shelf_;
    std::vector<Handle<Component>> listed_;
    std::vector<Handle<Object>> doomed_;
    uint64_t pictureRevision_ = 1;
};

}  // namespace brightmere
