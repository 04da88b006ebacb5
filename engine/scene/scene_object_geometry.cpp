// The rectangle side of SceneObject. Sizes and transforms are worked out on demand and kept until
// something at or above the object moves.
#include "engine/runtime/screen.h"
#include "engine/scene/scene_object.h"

namespace brightmere {

// Turns placements into sizes and transforms, and back. The setters end here, where an unchanged
// placement costs nothing and a changed one marks the transforms at and below the object dirty.
// Readers of `size_` and `localToWorld_` go through `RefreshTransform`, which brings the parents
// up to date first. `WorldScale` and `WorldAngle` are not kept, and walk up to the root on each
// call.
void SceneObject::SetPlacement(const Placement& placement) {
    if (placement == placement_) return;
    placement_ = placement;
    MarkTransformDirty();
    MarkPictureChanged();
}

template <class Value>
void SceneObject::Place(Value Placement::* member, Value value) {
    Placement placement = placement_;
    placement.*member = value;
    SetPlacement(placement);
}

// Leaves `sizeDelta` and the anchored position alone, so the rectangle itself changes: a width of
// 100 at a single anchor becomes 900 when stretched across a parent 800 wide.
void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    Place(&Placement::anchorMin, min);
    Place(&Placement::anchorMax, max);
}

void SceneObject::SetPivot(Vec2 pivot) {
    Place(&Placement::pivot, pivot);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    Place(&Placement::anchoredPosition, position);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    Place(&Placement::sizeDelta, sizeDelta);
}

void SceneObject::SetLocalScale(Vec2 scale) {
    Place(&Placement::scale, scale);
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    Place(&Placement::eulerAngles, degrees);
}

// With a position of 10, a `sizeDelta` of 100 and a pivot of 0.5, the lower offset is -40 and the
// upper one 60.
Vec2 SceneObject::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 SceneObject::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

// The inverse of the two getters: -40 and 60 give back a `sizeDelta` of 100 and, with a pivot of
// 0.5, a position of 10.
void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void SceneObject::StretchOverParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

Vec2 SceneObject::Size() const {
    RefreshTransform();
    return size_;
}

void SceneObject::SetSize(Vec2 size) {
    // Solves the size formula of `RefreshTransform` for `sizeDelta`. Stretched across a parent 800
    // wide, a width of 300 needs -500.
    SetSizeDelta(size - parent_->Size() * (placement_.anchorMax - placement_.anchorMin));
}

Rect SceneObject::LocalRect() const {
    const Vec2 min = -Size() * Pivot();
    // `size_` can be read directly because `Size()` has just refreshed it.
    return {min, min + size_};
}

Vec2 SceneObject::LocalPosition() const {
    return AnchorPoint() + AnchoredPosition();
}

void SceneObject::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void SceneObject::SetWorldPosition(Vec2 position) {
    // Does nothing while the parent's transform has no inverse.
    if (const auto local = parent_->WorldToLocal(position)) SetLocalPosition(*local);
}

Vec2 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * LocalScale() : LocalScale();
}

const Affine& SceneObject::LocalToWorld() const {
    RefreshTransform();
    return localToWorld_;
}

std::array<Vec2, 4> SceneObject::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const Affine& toWorld = LocalToWorld();
    return {toWorld.Point(min), toWorld.Point({min.x, max.y}), toWorld.Point(max),
            toWorld.Point({max.x, min.y})};
}

Rect SceneObject::BoundsRelativeTo(const SceneObject& other) const {
    const Affine toOther = other.LocalToWorld().Inverse().value_or(Affine{});
    const Vec2 start = toOther.Point(WorldCorners()[0]);
    // Starts from a real corner, so that the box does not take in the origin of `other` by
    // accident.
    Rect bounds{start, start};
    const auto include = [&](const auto& self, const SceneObject& object) -> void {
        for (const Vec2 corner : object.WorldCorners()) bounds = bounds.Including(toOther.Point(corner));
        for (const SceneObject& child : object.children_) {
            // Skips a switched-off child with all below it. This object itself is included
            // whatever its own state.
            if (child.activeSelf_) self(self, child);
        }
    };
    include(include, *this);
    return bounds;
}

Vec2 SceneObject::ScreenCenter() const {
    return Camera::WorldToScreen(LocalToWorld().Point(LocalRect().Center()));
}

std::optional<Vec2> SceneObject::WorldToLocal(Vec2 world) const {
    const auto toLocal = LocalToWorld().Inverse();
    return toLocal ? std::optional(toLocal->Point(world)) : std::nullopt;
}

std::optional<Vec2> SceneObject::ScreenToLocal(Vec2 screen) const {
    return WorldToLocal(Camera::ScreenToWorld(screen));
}

bool SceneObject::ContainsScreenPoint(Vec2 screen) const {
    const auto local = ScreenToLocal(screen);
    // Testing in local space makes this right for turned rectangles too. An object without an
    // inverse transform contains no point.
    return local && LocalRect().Contains(*local);
}

// After one walk, further moves return at once until a transform below is read again, so moving a
// large board several times in a frame costs one walk.
void SceneObject::MarkTransformDirty() {
    // Nothing below a dirty object is clean, so the walk can stop there.
    if (std::exchange(transformDirty_, true) || std::exchange(childrenDirty_, true)) return;
    for (SceneObject& child : children_) child.MarkTransformDirty();
}

void SceneObject::RefreshTransform() const {
    if (!transformDirty_) return;
    transformDirty_ = false;
    // The scene's own top nodes have no parent and keep their initial size and transform.
    if (!parent_) return;
    // This object is now clean, so the parent's next marking has to visit its children again.
    parent_->childrenDirty_ = false;
    // `parent_->Size()` also refreshes the parent's transform, which the next statement reads
    // directly. A parent 800 wide, anchors at 0.25 and 0.75 and a `sizeDelta` of -20 give 380.
    size_ = parent_->Size() * (placement_.anchorMax - placement_.anchorMin) + placement_.sizeDelta;
    localToWorld_ =
        parent_->localToWorld_ * Affine::From(LocalPosition(), placement_.eulerAngles, placement_.scale);
}

float SceneObject::WorldAngle() const {
    return (parent_ ? parent_->WorldAngle() : 0) + placement_.eulerAngles.z;
}

// The pivot picks a point between the two anchors, which is then measured from the parent's pivot.
// With anchors at 0.25 and 0.75, a pivot of 0 and a parent 800 wide whose pivot is 0.5, that is
// 800 * (0.25 - 0.5) = -200.
Vec2 SceneObject::AnchorPoint() const {
    const Vec2 anchor = placement_.anchorMin + (placement_.anchorMax - placement_.anchorMin) * Pivot();
    return parent_->Size() * (anchor - parent_->Pivot());
}

}  // namespace brightmere
