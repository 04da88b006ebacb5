/*
 * Builds ready-made tweens out of `TweenValue` and `TweenProgress`. Simple properties go through
 * one template that pairs a getter with a setter, while the jump and the punch compute their own
 * path and keep state in a shared value. The lambdas hold the target by reference, which works
 * because the tween is made for that same object and ends with it.
 */
#include "engine/tween/shortcuts.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace brightmere {
namespace {

template <class Target, class Value>
Tween TweenProperty(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to,
                    float seconds) {
    return TweenValue(
        target, [&target, get] { return (target.*get)(); },
        [&target, set](Value value) { (target.*set)(value); }, to, seconds);
}

/// Where a punch stands at `t`, as a fraction of its strength. Each swing is weaker and slower than the one
/// before, and the last ends at rest.
float PunchAt(float t, int swings, float elasticity) {
    const auto count = static_cast<float>(swings);
    // Index -1 is the rest before the first swing. It and the last swing have peak 0, so the
    // motion starts and ends there.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing == swings - 1) return 0.0f;
        return (1 - static_cast<float>(swing) / count) * (swing % 2 == 0 ? 1 : -elasticity);
    };
    // Swing lengths are 1, 2, 3 and so on, which add up to count * (count + 1) / 2. With 3 swings
    // the total is 6, so `t` = 0.5 gives 3 units: swings 0 and 1 use them up, and the punch stands
    // at the peak of swing 1, -2/3 of `elasticity`.
    float remaining = t * count * (count + 1) / 2;
    for (int swing = 0; swing < swings; ++swing) {
        const auto length = static_cast<float>(swing + 1);
        if (remaining < length)
            return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, remaining / length));
        remaining -= length;
    }
    return 0;
}

}  // namespace

Tween TweenWorldPosition(SceneObject& object, Vec2 to, float seconds) {
    return TweenProperty(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec2 to, float seconds) {
    return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenAnchoredPosition(SceneObject& object, Vec2 to, float seconds) {
    return TweenProperty(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to,
                         seconds);
}

Tween TweenSizeDelta(SceneObject& object, Vec2 to, float seconds) {
    return TweenProperty(object, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, to, seconds);
}

Tween TweenScale(SceneObject& object, Vec2 to, float seconds) {
    return TweenProperty<SceneObject, Vec2>(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to,
                                            seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds) {
    return TweenScale(object, Vec2::All(to), seconds);
}

Tween TweenLocalEulerAngles(SceneObject& object, Vec3 to, float seconds) {
    return TweenProperty(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, to,
                         seconds);
}

Tween TweenAnchoredJump(SceneObject& object, Vec2 to, float height, int jumps, float seconds) {
    const auto from = std::make_shared<Vec2>();
    const auto apply = [=, &object](float t) {
        // `arc` runs from 0 to 1 in each jump, and the parabola peaks at `height` when it is 0.5.
        // With 2 jumps that first happens at `t` = 0.25; at `t` = 1 it is back to 0, which lands
        // on `to`.
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        object.SetAnchoredPosition(Lerp(*from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)});
    };
    return TweenProgress(object, seconds, apply, [=, &object] { *from = object.AnchoredPosition(); });
}

Tween TweenPunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Only its own share is added and taken back, so punches that overlap still end at the rest scale.
    const auto share = std::make_shared<Vec2>();
    // A single swing would also be the last, with peak 0, and nothing would move. The product is
    // cut down: 10 a second for 0.25 seconds gives 2.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto apply = [=, &object](float t) {
        const Vec2 previous = std::exchange(*share, punch * PunchAt(t, swings, elasticity));
        object.SetLocalScale(object.LocalScale() - previous + *share);
    };
    // `PunchAt` eases each swing itself, so the default easing must not bend the time as well.
    return TweenProgress(object, seconds, apply).SetEase(Ease::Linear);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    return TweenValue(
        graphic, [&graphic] { return graphic.GetColor().a; },
        [&graphic](float alpha) { graphic.SetAlpha(alpha); }, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

}  // namespace brightmere
