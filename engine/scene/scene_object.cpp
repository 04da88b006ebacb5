// The tree side of SceneObject; scene_object_geometry.cpp has the rectangle.
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brightmere {

// Keeps the shape of the tree and the flags that follow from it. Objects enter through
// `AddDormantChild` with `activeInHierarchy_` false and are furnished first; `RefreshActive` then
// wakes them if their parent is active, which is when component hooks may run. Each object holds
// in `self_` its own place in the parent's list, and splicing keeps that iterator valid, so moves
// copy nothing. Code that adds, moves or switches an object must also keep the parent's
// `activeChildren_` equal to the number of children whose `activeSelf_` is set.
SceneObject::SceneObject(Key, std::string name) : name_(std::move(name)) {}

// Left to themselves, members go in reverse order of declaration, which would take the name before
// the components.
SceneObject::~SceneObject() {
    // The components go first, while the children, and the name, are still there.
    components_.clear();
    children_.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : Scene::Current().top_).AddDormantChild(std::move(name));
    object.RefreshActive();
    return object;
}

// Works in two passes: `CopyTree` builds all objects and components, then the fields are copied. A
// field may refer to something later in the tree, so every duplicate must be in `copies` before
// the first reference is translated.
SceneObject& SceneObject::Clone(SceneObject* parent) const {
    // Otherwise `CopyTree` would walk a child list that it is itself adding to, and never reach
    // the end.
    assert((!parent || !parent->IsSelfOrDescendantOf(*this)) && "a copy cannot lie inside its original");
    CloneMap copies;
    SceneObject& copy = CopyTree(parent ? *parent : Scene::Current().top_, copies);
    for (const auto& [original, duplicate] : copies) {
        if (auto* component = dynamic_cast<Component*>(original)) {
            Fields(static_cast<Component&>(*duplicate)).CopyFrom(Fields(*component), copies);
        }
    }
    copy.name_ += "(Clone)";
    // Waking the top copy is enough, since the flag spreads down from it. A copy of an object that
    // is switched off stays dormant.
    copy.RefreshActive();
    return copy;
}

// Only queues the object. Until `Scene::FinishDestruction` runs it stays in the tree, keeps its
// active state and is still found by searches.
void SceneObject::Destroy() {
    Scene::Current().doomed_.emplace_back(this);
}

void SceneObject::SetActive(bool active) {
    // Counts only a real change, so that repeating a call does not shift the parent's count.
    if (parent_ && active != activeSelf_) parent_->activeChildren_ += active ? 1 : -1;
    activeSelf_ = active;
    RefreshActive();
}

SceneObject* SceneObject::Parent() const {
    // The scene's own two nodes hold the roots and the templates, and are nobody's parent.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& target = parent ? *parent : Scene::Current().top_;
    if (&target == parent_) return;
    assert(!target.IsSelfOrDescendantOf(*this) && "an object cannot lie inside itself");
    // Measured before the move, because afterwards these would be worked out from the new parent.
    // With the old parent turned by 30 degrees and the new one by 10, `turn` is 20, so a local
    // angle of 5 becomes 25 and the total stays 35.
    const Vec2 position = WorldPosition();
    const Vec2 scale = WorldScale();
    const Vec2 size = Size();
    const float turn = parent_->WorldAngle() - target.WorldAngle();

    target.children_.splice(target.children_.end(), parent_->children_, self_);
    if (activeSelf_) {
        --parent_->activeChildren_;
        ++target.activeChildren_;
    }
    parent_ = &target;
    MarkTransformDirty();
    // `activeInHierarchy_` still has its old value here, which covers a move between two active
    // parents. Where the value flips, `RefreshActive` marks the picture itself.
    MarkPictureChanged();

    const Vec2 inherited = target.WorldScale();
    // A parent scaled to zero on either axis cannot be divided out, so the local placement is then
    // kept as with `Keep::Local`.
    if (keep == Keep::World && inherited.x != 0 && inherited.y != 0) {
        SetLocalScale({scale.x / inherited.x, scale.y / inherited.y});
        SetLocalEulerAngles(
            {placement_.eulerAngles.x, placement_.eulerAngles.y, placement_.eulerAngles.z + turn});
        // Needed for stretched anchors, whose size would otherwise follow the new parent's.
        SetSize(size);
        SetWorldPosition(position);
    }
    // Last, so that hooks woken by the move see the final placement.
    RefreshActive();
}

bool SceneObject::IsSelfOrDescendantOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsSelfOrDescendantOf(ancestor));
}

// "Content/Title" looks for a child "Content", then for "Title" below it. Among siblings of the
// same name only the first is tried, even if the rest of the path exists only under another.
// Inactive objects are found too.
SceneObject* SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? &*child : child->Find(path.substr(slash + 1));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::distance(parent_->children_.begin(), self_));
}

void SceneObject::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    // `MoveTo` inserts before a position, and an object moving back leaves a gap ahead of it. In A
    // B C D, moving A to index 2 must therefore insert before D, at 3, to give B C A D.
    MoveTo(std::next(parent_->children_.begin(), index > SiblingIndex() ? index + 1 : index));
}

void SceneObject::SetAsFirstSibling() {
    MoveTo(parent_->children_.begin());
}

void SceneObject::SetAsLastSibling() {
    MoveTo(parent_->children_.end());
}

void SceneObject::MoveBefore(SceneObject& sibling) {
    assert(sibling.parent_ == parent_);
    MoveTo(sibling.self_);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    component.RefreshRunning();
    return component;
}

void SceneObject::MarkPictureChanged() const {
    if (activeInHierarchy_) Scene::Current().MarkPictureChanged();
}

SceneObject& SceneObject::AddDormantChild(std::string name) {
    SceneObject& child = children_.emplace_back(Key{}, std::move(name));
    child.parent_ = this;
    child.self_ = std::prev(children_.end());
    // `activeSelf_` starts out true, so the new child counts at once although it is dormant.
    ++activeChildren_;
    return child;
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.create());
    component.object_ = this;
    // Keeps a pointer, so the type must outlive the component.
    component.type_ = &type;
    return component;
}

SceneObject& SceneObject::CopyTree(SceneObject& parent,
                                   std::vector<std::pair<Object*, Object*>>& copies) const {
    SceneObject& copy = parent.AddDormantChild(name_);
    copy.placement_ = placement_;
    copy.activeSelf_ = activeSelf_;
    // `AddDormantChild` has already counted the copy as active.
    if (!activeSelf_) --parent.activeChildren_;
    // Going through `self_` gives a non-const pointer to this object inside a const method.
    copies.emplace_back(&*self_, &copy);
    for (const auto& component : components_) {
        Component& duplicate = copy.Attach(*component->type_);
        duplicate.enabled_ = component->enabled_;
        copies.emplace_back(component.get(), &duplicate);
    }
    for (const SceneObject& child : children_) child.CopyTree(copy, copies);
    return copy;
}

void SceneObject::RefreshActive() {
    if (activeInHierarchy_ == (activeSelf_ && parent_->activeInHierarchy_)) return;
    Scene::Current().MarkPictureChanged();
    // Every flag is right before the first hook runs, and the hooks may then rearrange the tree.
    std::vector<Component*> affected;
    SpreadActiveFlag(affected);
    for (Component* component : affected) component->RefreshRunning();
}

void SceneObject::SpreadActiveFlag(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && parent_->activeInHierarchy_;
    // Also ends the walk at a child that is switched off itself: it was inactive before and
    // remains so, with all below it.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (SceneObject& child : children_) child.SpreadActiveFlag(affected);
}

void SceneObject::MoveTo(std::list<SceneObject>::iterator position) {
    // Both positions mean the present place, so the order stands and no redraw is asked for.
    if (position == self_ || position == std::next(self_)) return;
    parent_->children_.splice(position, parent_->children_, self_);
    MarkPictureChanged();
}

}  // namespace brightmere
