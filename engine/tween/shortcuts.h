// The usual tweens. Each has as its target the object or component that it changes.
#pragma once

#include "engine/tween/tween.h"

namespace brightmere {

class CanvasGroup;
class Graphic;
class SceneObject;

Tween TweenWorldPosition(SceneObject& object, Vec2 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec2 to, float seconds);
Tween TweenAnchoredPosition(SceneObject& object, Vec2 to, float seconds);
Tween TweenSizeDelta(SceneObject& object, Vec2 to, float seconds);
Tween TweenScale(SceneObject& object, Vec2 to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);
/// Each angle goes the whole way, also beyond a full turn.
Tween TweenLocalEulerAngles(SceneObject& object, Vec3 to, float seconds);

/// Moves the anchored position to `to` in `jumps` arcs of that height.
Tween TweenAnchoredJump(SceneObject& object, Vec2 to, float height, int jumps, float seconds);

/// Swings the scale by `punch` and back, ever less, `vibrato` times a second. `elasticity`, from 0 to 1,
/// is how far it swings to the other side.
Tween TweenPunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity);

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);

}  // namespace brightmere
