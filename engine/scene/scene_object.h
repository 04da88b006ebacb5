// A node of the scene tree: a named rectangle that owns its components and its children.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace brightmere {

class Canvas;
class CanvasGroup;
class Graphic;

/// How a rectangle sits in its parent's. Anchors are fractions of the parent; the pivot is a fraction of
/// the rectangle itself, and is the point that it is positioned, scaled and turned by.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    Vec3 eulerAngles;

    bool operator==(const Placement&) const = default;
};

/// The components that decide how an object is drawn and hit. They enter themselves here, so that a walk
/// over a board's thousands of objects need not search each for them.
struct VisualParts {
    /// These two only while they are enabled.
    const Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const Canvas* canvas = nullptr;
};

/// What stays the same when an object changes parents.
enum class Keep { Local, World };

/// Whether a search looks into inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// Later siblings are drawn over earlier ones. Changing parents and moving to either end of the siblings
/// or next to one take constant time; an index takes a walk.
class SceneObject final : public Object {
    struct Key {};

public:
    SceneObject(Key, std::string name);
    ~SceneObject() override;

    /// A new, active object: the last child of `parent`, or a root. There is one scene, so a root lasts
    /// until it is destroyed.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of this object and all below it, with the same local placement. References among the
    /// originals become references among the copies.
    SceneObject& Clone(SceneObject* parent) const;
    /// Takes effect at the end of the frame, for everything below it too.
    void Destroy();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Null for a root.
    SceneObject* Parent() const;
    /// Becomes the last child of `parent`; nothing happens when that is its parent already.
    void SetParent(SceneObject* parent, Keep keep);
    bool IsSelfOrDescendantOf(const SceneObject& ancestor) const;
    /// Change the order only through the functions below.
    std::list<SceneObject>& Children() { return children_; }
    const std::list<SceneObject>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Of the children that are active themselves, whatever their parents are.
    int ActiveChildCount() const { return activeChildren_; }
    /// A child by name, or a deeper descendant by a path such as "Content/Title".
    SceneObject* Find(std::string_view path);

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void MoveBefore(SceneObject& sibling);

    /// On an active object the component's created and enabled hooks run inside this call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// `T` may also be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    /// The searches below begin with this object itself.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        ForEachComponent<T>(search, [&](T& component) { found = found ? found : &component; });
        return found;
    }
    /// Depth first. `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachComponent(Search search, const Visit& visit) const {
        if (search == Search::ActiveOnly && !activeSelf_) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const SceneObject& child : children_) child.ForEachComponent<T>(search, visit);
    }

    const Placement& GetPlacement() const { return placement_; }
    void SetPlacement(const Placement& placement);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return placement_.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return placement_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return placement_.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 LocalScale() const { return placement_.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2::All(scale)); }
    Vec3 LocalEulerAngles() const { return placement_.eulerAngles; }
    void SetLocalEulerAngles(Vec3 degrees);

    /// The lower left and upper right corners, each measured from its anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void StretchOverParent();

    Vec2 Size() const;
    /// Whatever the anchors are.
    void SetSize(Vec2 size);
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    /// The product of the scales from the root down.
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The box around this rectangle and all active ones below it, in the space of `other`.
    Rect BoundsRelativeTo(const SceneObject& other) const;
    /// The middle of the rectangle in screen pixels.
    Vec2 ScreenCenter() const;
    /// Absent while the object is scaled to nothing.
    std::optional<Vec2> WorldToLocal(Vec2 world) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    /// Asks the processor to fetch what a walk over the tree reads of `object`, ahead of the walk.
    friend void PrefetchForWalk(const SceneObject& object) {
        __builtin_prefetch(&object.activeSelf_);
        __builtin_prefetch(&object.localToWorld_);
    }

    VisualParts& Visuals() { return visuals_; }
    const VisualParts& Visuals() const { return visuals_; }
    /// Says that the picture has changed, if this object is part of it. Components call it when their
    /// looks change; a frame in which nobody does is not drawn.
    void MarkPictureChanged() const;

private:
    friend class Component;
    friend class LayoutBuilder;
    friend class Scene;

    /// A child that stays asleep, so that it can be furnished before any hook sees it.
    SceneObject& AddDormantChild(std::string name);
    Component& Attach(const ComponentType& type);
    SceneObject& CopyTree(SceneObject& parent, std::vector<std::pair<Object*, Object*>>& copies) const;
    void RefreshActive();
    void SpreadActiveFlag(std::vector<Component*>& affected);
    void MoveTo(std::list<SceneObject>::iterator position);

    template <class Value>
    void Place(Value Placement::* member, Value value);
    void MarkTransformDirty();
    void RefreshTransform() const;
    float WorldAngle() const;
    Vec2 AnchorPoint() const;

    // What a walk over the tree reads of each object comes first, so that it shares as few cache lines as
    // can be: drawing a board touches thousands of objects in every frame, and few of them are still in
    // the cache from the last.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    mutable bool transformDirty_ = true;
    /// Every child's transform is dirty, so marking this one need not visit them.
    mutable bool childrenDirty_ = true;
    /// Kept so that a walk need not visit each child of an object to learn that none is shown; a board
    /// has thousands of jewels, each with an effect that mostly waits hidden.
    int activeChildren_ = 0;
    VisualParts visuals_;
    std::list<SceneObject> children_;
    SceneObject* parent_ = nullptr;
    mutable Affine localToWorld_;
    mutable Vec2 size_;
    Placement placement_;

    std::list<SceneObject>::iterator self_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
};

}  // namespace brightmere
