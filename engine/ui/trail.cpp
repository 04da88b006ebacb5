/*
 * Keeps a short history of its object's world positions and draws it as a strip of quads. The late
 * update adds and expires points; painting turns each neighbouring pair into one quad. Both work
 * on one list, oldest point first.
 */
#include "engine/ui/trail.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/runtime/time.h"
#include "engine/scene/fields.h"

namespace brightmere {

void Trail::Clear() {
    if (!points_.empty()) MarkLookChanged();
    points_.clear();
    lastSeen_.reset();
}

void Trail::Paint(Painter& painter) const {
    if (points_.size() < 2) return;
    const auto toLocal = GetObject().LocalToWorld().Inverse();
    if (!toLocal) return;

    const Vec2 spriteSize = Vec2::All(width_);
    auto behind = Rib(0, *toLocal);
    for (size_t i = 1; i < points_.size(); ++i) {
        const auto ahead = Rib(i, *toLocal);
        painter.DrawQuad(sprite_.get(), spriteSize, {behind[0], behind[1], ahead[1], ahead[0]},
                         additive_ ? Blend::Additive : Blend::Normal);
        behind = ahead;
    }
}

void Trail::BindFields(Fields& fields) {
    Graphic::BindFields(fields);
    fields("sprite", sprite_);
    fields("seconds", seconds_);
    fields("width", width_);
    fields("additive", additive_);
    fields("emitting", emitting_);
}

void Trail::OnLateUpdate() {
    const Point here{GetObject().WorldPosition(), Time::GameTime()};
    if (emitting_ && lastSeen_ && lastSeen_->world != here.world) {
        // The place from the previous update becomes the tail, so the first movement already gives
        // the two points that painting needs.
        if (points_.empty()) points_.push_back(*lastSeen_);
        points_.push_back(here);
    }
    lastSeen_ = here;

    if (points_.empty() || Time::DeltaTime() == 0) return;
    std::erase_if(points_, [&](const Point& point) { return here.gameTime - point.gameTime >= seconds_; });
    MarkLookChanged();
}

void Trail::OnDisable() {
    Graphic::OnDisable();
    Clear();
}

std::array<Vertex, 2> Trail::Rib(size_t index, const Affine& toLocal) const {
    const Point& before = points_[index == 0 ? 0 : index - 1];
    // Neighbours are clamped at both ends: an end rib takes its direction from one segment, an
    // inner rib from the points on either side.
    const Point& after = points_[std::min(index + 1, points_.size() - 1)];
    const Vec2 along = toLocal.Direction(after.world - before.world);
    const float length = Length(along);

    const auto age = static_cast<float>(Time::GameTime() - points_[index].gameTime);
    // With width 100 and 0.15 seconds, a point 0.075 seconds old has life 0.5: its rib is 50 wide,
    // at half alpha, and samples the middle of the sprite.
    const float life = std::clamp(1 - age / seconds_, 0.0f, 1.0f);
    const Vec2 across = length > 0 ? Vec2{-along.y, along.x} * (width_ * life / 2 / length) : Vec2{};
    const Vec2 middle = toLocal.Point(points_[index].world);
    const Color color = GetColor().WithAlpha(GetColor().a * life);
    return {Vertex{middle - across, {life, 0}, color}, Vertex{middle + across, {life, 1}, color}};
}

}  // namespace brightmere
