/*
 * Builds tweens for rects, texts, layouts, rotations and curved paths. Property tweens pair a
 * getter with a setter, counters and curves compute their value from the tween's progress, and
 * shakes and multi-part paths chain smaller tweens in a Sequence. The curves share BezierPoint,
 * and a member pointer chooses between anchored and world position. The callbacks hold their
 * targets by reference or pointer, so a target must not go away while its tween still updates.
 */
#include "framework/ui/extension_method_tween.h"

#include <array>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/ui/extension_method_common.h"

namespace brightmere {

namespace {

constexpr float FullTurn = 360;
constexpr int MaxVibrato = 100;

using SetPosition = void (SceneObject::*)(Vec2);
using Cubic = std::array<Vec2, 4>;

template <class Target, class Value>
Tween TweenProperty(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to,
                    float seconds) {
    return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween TweenCount(Text& text, int start, int end, float seconds, std::function<void(int)> show,
                 Tween::Callback completion) {
    const auto apply = [=](float t) {
        // Interpolated in double, because float cannot hold every whole number above 16,777,216.
        // Half way from 0 to 5 is 2.5, which shows as 3.
        show(static_cast<int>(std::lround(std::lerp(start, end, double{t}))));
    };
    return TweenProgress(text, seconds, apply, [=] { show(start); }).OnComplete([=] {
        // The exact end is shown first, so the completion finds the final number in the text.
        show(end);
        if (completion) completion();
    });
}

// Interpolates between neighbours until one point is left: 0, 10, 10 at t = 0.5 becomes 5, 10 and
// then 7.5. The array is taken by value because it is overwritten on the way.
template <size_t Count>
Vec2 BezierPoint(std::array<Vec2, Count> points, float t) {
    for (size_t left = Count - 1; left > 0; --left) {
        for (size_t i = 0; i < left; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points[0];
}

template <size_t Count>
Tween TweenCurve(SceneObject& object, SetPosition set, std::array<Vec2, Count> points, float seconds) {
    return TweenProgress(object, seconds, [=, &object](float t) { (object.*set)(BezierPoint(points, t)); });
}

// Adds up the straight lines through the control points, which is never less than the curve's own
// length; it is cheap and serves only to share out time.
float PolylineLength(const Cubic& points) {
    return Distance(points[0], points[1]) + Distance(points[1], points[2]) + Distance(points[2], points[3]);
}

std::optional<Sequence> TweenPath(SceneObject& object, SetPosition set, Vec2 start,
                                  std::span<const Vec2> path, float seconds) {
    // Each segment takes three points, two controls and an end, and begins at the previous end, or
    // at `start` for the first. Six points make two segments; five are refused.
    if (path.empty() || path.size() % 3 != 0) return std::nullopt;
    std::vector<Cubic> segments;
    float total = 0;
    for (size_t i = 0; i < path.size(); i += 3) {
        segments.push_back({i == 0 ? start : path[i - 1], path[i], path[i + 1], path[i + 2]});
        total += PolylineLength(segments.back());
    }
    Sequence sequence(object);
    for (const Cubic& segment : segments) {
        // Longer segments get more time, which keeps the speed roughly even: lengths 30 and 10 in
        // 2 seconds get 1.5 and 0.5. When all points coincide the total is 0, and equal shares
        // avoid dividing by it.
        const float share =
            total > 0 ? PolylineLength(segment) / total : 1 / static_cast<float>(segments.size());
        sequence.Append(TweenCurve(object, set, segment, seconds * share));
    }
    return sequence;
}

}  // namespace

Tween ExtensionMethod_Tween::DORectOffsetMin(SceneObject& rect, float x, float seconds) {
    const auto get = [&rect] { return rect.OffsetMin().x; };
    // The other offsets are read afresh at each step, so a tween on them can run alongside.
    const auto set = [&rect](float left) { rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax()); };
    return TweenValue(rect, get, set, x, seconds);
}

Tween ExtensionMethod_Tween::DORectOffsetMax(SceneObject& rect, Vec2 to, float seconds) {
    const auto get = [&rect] { return rect.OffsetMax(); };
    const auto set = [&rect](Vec2 max) { rect.SetOffsets(rect.OffsetMin(), max); };
    return TweenValue(rect, get, set, to, seconds);
}

Tween ExtensionMethod_Tween::DOFontSize(Text& text, float size, float seconds) {
    return TweenProperty(text, &Text::FontSize, &Text::SetFontSize, size, seconds);
}

Tween ExtensionMethod_Tween::DOFontSizeMax(Text& text, float size, float seconds) {
    return TweenProperty(text, &Text::FontSizeMax, &Text::SetFontSizeMax, size, seconds);
}

Tween ExtensionMethod_Tween::DOSpacing(LayoutGroup& group, float spacing, float seconds) {
    return TweenProperty(group, &LayoutGroup::Spacing, &LayoutGroup::SetSpacing, spacing, seconds);
}

Tween ExtensionMethod_Tween::DOLocalRotationZ(SceneObject& object, float z, float seconds, RotateMode mode) {
    const auto get = [&object, z, mode] {
        const float now = object.LocalEulerAngles().z;
        // Fast moves the starting angle to within half a turn of the target. From 350 to 10,
        // remainder(340, 360) is -20, so the tween runs from -10 to 10 instead of back through 340
        // degrees.
        return mode == RotateMode::Fast ? z + std::remainder(now - z, FullTurn) : now;
    };
    const auto set = [&object](float angle) {
        const Vec3 now = object.LocalEulerAngles();
        object.SetLocalEulerAngles({now.x, now.y, angle});
    };
    return TweenValue(object, get, set, z, seconds);
}

Tween ExtensionMethod_Tween::DOLocalRotate(SceneObject& object, Vec3 start, Vec3 end, float seconds) {
    // The angles are interpolated as given, with no search for the shorter way, so 0 to 720 makes
    // two full turns.
    return TweenProgress(object, seconds,
                         [=, &object](float t) { object.SetLocalEulerAngles(Lerp(start, end, t)); });
}

Sequence ExtensionMethod_Tween::DOShakeAnchorRotation(SceneObject& object, float seconds, float strength,
                                                      int vibrato) {
    // Read at the call and returned to at the end, so a shake begun while the object is tilted
    // ends at that tilt.
    const float rest = object.LocalEulerAngles().z;
    const int swings = std::clamp(vibrato, 1, MaxVibrato);
    // The first and last moves take half a swing each. With 4 seconds, strength 40 and 3 swings, a
    // swing lasts 1 second and the offsets from rest are +40, -30, +20, -10 and 0.
    const float swingSeconds = seconds / static_cast<float>(swings + 1);
    float amplitude = std::clamp(strength, -FullTurn / 2, FullTurn / 2);
    const float decay = amplitude / static_cast<float>(swings + 1);

    const Sequence sequence(object);
    sequence.Append(DOLocalRotationZ(object, rest + amplitude, swingSeconds / 2).SetEase(Ease::OutCubic));
    for (int swing = 1; swing <= swings; ++swing) {
        amplitude -= decay;
        const float angle = swing % 2 == 1 ? rest - amplitude : rest + amplitude;
        sequence.Append(DOLocalRotationZ(object, angle, swingSeconds).SetEase(Ease::InOutCubic));
    }
    return sequence.Append(DOLocalRotationZ(object, rest, swingSeconds / 2).SetEase(Ease::OutCubic));
}

Sequence ExtensionMethod_Tween::DOMoveTarget(SceneObject& object, SceneObject& target, float seconds) {
    // Shared on the heap, because the callback outlives this call and any copies of it must count
    // down the same value.
    const auto remaining = std::make_shared<float>(seconds);
    const Sequence sequence = Sequence(object).AppendInterval(seconds);
    sequence.SetOwner(target).OnUpdate([&object, &target, remaining] {
        // Dividing by the time left gives an even pace towards a still target and also catches a
        // moving one: with 1 second left and frames of 0.25, it covers 1/4, 1/3, 1/2 and then all
        // of the remaining way.
        const float fraction = *remaining > 0 ? std::clamp(Time::DeltaTime() / *remaining, 0.0f, 1.0f) : 1;
        object.SetWorldPosition(Lerp(object.WorldPosition(), target.WorldPosition(), fraction));
        *remaining -= Time::DeltaTime();
    });
    return sequence;
}

Tween ExtensionMethod_Tween::DOTextNum(Text& text, int start, int end, float seconds, bool showSign,
                                       Tween::Callback completion) {
    const auto show = [&text, showSign](int number) {
        ExtensionMethod_Common::ShowNum(text, number, showSign);
    };
    return TweenCount(text, start, end, seconds, show, std::move(completion));
}

Tween ExtensionMethod_Tween::DOTextProgress(Text& text, int start, int end, int total, float seconds,
                                            Tween::Callback completion) {
    const auto show = [&text, total](int number) {
        ExtensionMethod_Common::ShowProgress(text, number, total);
    };
    return TweenCount(text, start, end, seconds, show, std::move(completion));
}

Tween ExtensionMethod_Tween::DOAnchorBezierPath(SceneObject& rect, Vec2 start, Vec2 control, Vec2 end,
                                                float seconds) {
    return TweenCurve(rect, &SceneObject::SetAnchoredPosition, std::array{start, control, end}, seconds);
}

Tween ExtensionMethod_Tween::DOAnchorBezierPath(SceneObject& rect, Vec2 start, Vec2 control1, Vec2 control2,
                                                Vec2 end, float seconds) {
    return TweenCurve(rect, &SceneObject::SetAnchoredPosition, Cubic{start, control1, control2, end},
                      seconds);
}

std::optional<Sequence> ExtensionMethod_Tween::DOAnchorBezierPath(SceneObject& rect, Vec2 start,
                                                                  std::span<const Vec2> path, float seconds) {
    // The points are copied while the sequence is built, so the caller's span need only last for
    // this call.
    return TweenPath(rect, &SceneObject::SetAnchoredPosition, start, path, seconds);
}

Tween ExtensionMethod_Tween::DOMoveBezierPath(SceneObject& object, Vec2 start, Vec2 control, Vec2 end,
                                              float seconds) {
    return TweenCurve(object, &SceneObject::SetWorldPosition, std::array{start, control, end}, seconds);
}

Tween ExtensionMethod_Tween::DOMoveBezierPath(SceneObject& object, Vec2 start, Vec2 control1, Vec2 control2,
                                              Vec2 end, float seconds) {
    return TweenCurve(object, &SceneObject::SetWorldPosition, Cubic{start, control1, control2, end}, seconds);
}

std::optional<Sequence> ExtensionMethod_Tween::DOMoveBezierPath(SceneObject& object, Vec2 start,
                                                                std::span<const Vec2> path, float seconds) {
    return TweenPath(object, &SceneObject::SetWorldPosition, start, path, seconds);
}

}  // namespace brightmere
