/*
 * Turns a show or close type into tweens on the caller's sequence. Where a show type needs a
 * starting state, it is set at the moment of the call, not when the sequence plays; the close
 * types, but for LeftMove, start from the present state. Types without an animation append
 * nothing, which leaves the caller's sequence as it was.
 */
#include "framework/ui/panel_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas.h"
#include "framework/ui/extension_method_tween.h"

namespace brightmere {

namespace {

constexpr Vec2 AboveScreen{0, 2000};
constexpr float SmallScale = 0.3f;

constexpr float DropSeconds = 1;
constexpr float PopSeconds = 0.3f;
constexpr float FadeSeconds = 0.4f;
constexpr float QuickFadeSeconds = 0.1f;
constexpr float SlideSeconds = 0.2f;

// OutBack overshoots the full size before it settles there. Largen and FastPop start at 0.3 on
// both axes, Spread at no width and full height.
Tween PopIn(SceneObject& content, Vec2 fromScale) {
    content.SetLocalScale(fromScale);
    return TweenScale(content, 1.0f, PopSeconds).SetEase(Ease::OutBack);
}

// Reads the resting place before it displaces the content: 600 units high and resting at y 0, it
// starts at -600. Called in mid-slide, it would take a halfway point for the end.
Tween SlideUp(SceneObject& content) {
    const Vec2 end = content.AnchoredPosition();
    content.SetAnchoredPosition(end - Vec2{0, content.Size().y});
    return TweenAnchoredPosition(content, end, SlideSeconds).SetEase(Ease::InOutSine);
}

// Moves the left edge while the right one stays, so the content is stretched rather than shifted.
// At a width of 500 the inset goes from -500 to 0 on showing and from 0 to -500 on closing.
Tween SlideLeftInset(SceneObject& content, float from, float to) {
    content.SetOffsets({from, content.OffsetMin().y}, content.OffsetMax());
    return ExtensionMethod_Tween::DORectOffsetMin(content, to, SlideSeconds);
}

}  // namespace

void AppendShowAnimation(const Sequence& sequence, PanelShowType type, SceneObject& content,
                         CanvasGroup& group) {
    switch (type) {
        case PanelShowType::None: break;
        case PanelShowType::InOutBack:
            content.SetLocalPosition(AboveScreen);
            sequence.Append(TweenLocalPosition(content, {}, DropSeconds).SetEase(Ease::InOutBack));
            break;
        case PanelShowType::Largen:
            group.SetAlpha(0);
            sequence.Append(PopIn(content, Vec2::All(SmallScale)))
                .Join(TweenAlpha(group, 1, QuickFadeSeconds));
            break;
        case PanelShowType::Spread: sequence.Append(PopIn(content, {0, 1})); break;
        case PanelShowType::Fade:
            group.SetAlpha(0);
            sequence.Append(TweenAlpha(group, 1, FadeSeconds));
            break;
        case PanelShowType::FastPop: sequence.Append(PopIn(content, Vec2::All(SmallScale))); break;
        case PanelShowType::BottomMove:
            sequence.Append(SlideUp(content)).Join(TweenAlpha(group, 1, QuickFadeSeconds));
            break;
        case PanelShowType::LeftMove: sequence.Append(SlideLeftInset(content, -content.Size().x, 0)); break;
    }
}

void AppendCloseAnimation(const Sequence& sequence, PanelCloseType type, SceneObject& content,
                          CanvasGroup& group) {
    switch (type) {
        case PanelCloseType::None:
        case PanelCloseType::Special: break;
        case PanelCloseType::InOutBack:
            sequence.Append(TweenLocalPosition(content, AboveScreen, DropSeconds).SetEase(Ease::InOutBack));
            break;
        case PanelCloseType::Largen:
            // The fade is inserted at 0.3 - 0.1 = 0.2 seconds, so that it ends together with the
            // shrinking. This counts on a sequence that was empty before.
            sequence.Append(TweenScale(content, SmallScale, PopSeconds).SetEase(Ease::InBack))
                .Insert(PopSeconds - QuickFadeSeconds, TweenAlpha(group, 0, QuickFadeSeconds));
            break;
        case PanelCloseType::Spread:
            // Only the width closes; the height keeps its present scale.
            sequence.Append(
                TweenScale(content, {0, content.LocalScale().y}, PopSeconds).SetEase(Ease::InBack));
            break;
        case PanelCloseType::Fade: sequence.Append(TweenAlpha(group, 0, FadeSeconds)); break;
        case PanelCloseType::BottomMove:
            sequence
                .Append(TweenAnchoredPosition(content, {0, -content.Size().y}, SlideSeconds)
                            .SetEase(Ease::InOutSine))
                .Join(TweenAlpha(group, 0, SlideSeconds));
            break;
        case PanelCloseType::LeftMove: sequence.Append(SlideLeftInset(content, 0, -content.Size().x)); break;
    }
}

}  // namespace brightmere
