// Tweens for which the engine has no shortcut: insets, font sizes, counting texts, shakes and curves.
#pragma once

#include <optional>
#include <span>

#include "engine/tween/tween.h"

namespace brightmere {

class LayoutGroup;
class SceneObject;
class Text;

/// `Fast` turns the shorter way round; `WholeWay` through the full difference of the angles.
enum class RotateMode { Fast, WholeWay };

/// Each has the object that it changes as its target, and the default easing. Angles are degrees.
class ExtensionMethod_Tween {
public:
    /// Moves the left edge alone.
    static Tween DORectOffsetMin(SceneObject& rect, float x, float seconds);
    static Tween DORectOffsetMax(SceneObject& rect, Vec2 to, float seconds);
    static Tween DOFontSize(Text& text, float size, float seconds);
    static Tween DOFontSizeMax(Text& text, float size, float seconds);
    static Tween DOSpacing(LayoutGroup& group, float spacing, float seconds);

    static Tween DOLocalRotationZ(SceneObject& object, float z, float seconds,
                                  RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(SceneObject& object, Vec3 start, Vec3 end, float seconds);
    /// Swings about the present angle, by `strength` at first and `vibrato` more times, ever less.
    static Sequence DOShakeAnchorRotation(SceneObject& object, float seconds, float strength, int vibrato);
    /// Arrives on time even when the target moves meanwhile.
    static Sequence DOMoveTarget(SceneObject& object, SceneObject& target, float seconds);

    static Tween DOTextNum(Text& text, int start, int end, float seconds, bool showSign = false,
                           Tween::Callback completion = {});
    static Tween DOTextProgress(Text& text, int start, int end, int total, float seconds,
                                Tween::Callback completion = {});

    /// The anchored position, along a Bézier curve.
    static Tween DOAnchorBezierPath(SceneObject& rect, Vec2 start, Vec2 control, Vec2 end, float seconds);
    static Tween DOAnchorBezierPath(SceneObject& rect, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end,
                                    float seconds);
    /// `path` holds two controls and an end for each segment, which gets time by its length. Absent for a
    /// path that is not made of such triples.
    static std::optional<Sequence> DOAnchorBezierPath(SceneObject& rect, Vec2 start,
                                                      std::span<const Vec2> path, float seconds);

    /// The same three for the world position.
    static Tween DOMoveBezierPath(SceneObject& object, Vec2 start, Vec2 control, Vec2 end, float seconds);
    static Tween DOMoveBezierPath(SceneObject& object, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end,
                                  float seconds);
    static std::optional<Sequence> DOMoveBezierPath(SceneObject& object, Vec2 start,
                                                    std::span<const Vec2> path, float seconds);
};

}  // namespace brightmere
