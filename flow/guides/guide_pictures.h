// The pictures that the tutorials lay over the game. None of them catches a pointer.
#pragma once

#include <string_view>

#include "engine/draw/sprite.h"
#include "engine/tween/tween.h"

namespace brightmere {

class Image;
class SceneObject;

/// Null when it is missing.
SpriteRef LoadGuideSprite(std::string_view path);
/// A new last child of `parent`, of the sprite's own size.
Image& CreateGuidePicture(std::string_view name, SceneObject& parent, SpriteRef sprite);
/// Its pivot is its fingertip.
SceneObject& CreatePointingHand(std::string_view name, SceneObject& parent, float size);
/// From scale 1 to `peak` and back, without end.
Tween PulseHand(SceneObject& hand, float peak, Clock clock);
/// `bias` is in the units of the object's parent. Nothing moves while that parent is scaled to nothing.
void PlaceAtWorldPoint(SceneObject& object, Vec2 world, Vec2 bias = {});
/// The middle of the rectangle, in world space.
Vec2 WorldCenter(const SceneObject& object);

}  // namespace brightmere
