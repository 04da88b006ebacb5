/*
 * Scales a button on press and release, and runs its callback from a routine that locks the button
 * meanwhile. m_IsCanTouch holds the state that callers asked for, and Click takes the button's
 * interactable flag away for a short time without touching it. Both animations go through m_Ani,
 * so a new one replaces the old.
 */
#include "framework/ui/button_touch_effect.h"

#include "engine/scene/fields.h"
#include "engine/tasks/waits.h"
#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"

namespace brightmere {

namespace {

/// A button that is smaller at first is taken to be in the middle of popping up.
constexpr float MinRestScale = 0.3f;

constexpr float PressSeconds = 0.2f;
constexpr float OvershootSeconds = 0.13f;
constexpr float SettleSeconds = 0.12f;
// Falls after the overshoot peak at 0.13 seconds and before the settling ends at 0.25.
constexpr float DelayedInvokeSeconds = 0.18f;
constexpr float GuardSeconds = 0.3f;

}  // namespace

void ButtonTouchEffect::BindFields(Fields& fields) {
    fields("m_DownScale", m_DownScale);
    fields("m_UpScale", m_UpScale);
}

void ButtonTouchEffect::Init() {
    // The scale is measured once; a later reading could catch the button in mid-animation and take
    // that for its rest scale.
    if (m_Btn) return;
    m_Btn = GetObject().GetOrAddComponent<Button>();
    const float scale = GetObject().LocalScale().x;
    m_LocalScale = scale < MinRestScale ? 1 : scale;
}

void ButtonTouchEffect::AddListener(std::function<void()> callback, bool isDelayInvoke,
                                    std::string_view /*soundName*/) {
    m_Callback = std::move(callback);
    m_IsDelayInvoke = isDelayInvoke;
    Init();
    // Without this, a second AddListener could leave two subscriptions and run the callback twice
    // per click.
    m_Btn->onClick.Unsubscribe(*this);
    m_Btn->onClick.Subscribe(*this, [this] { StartRoutine(Click()); });
}

void ButtonTouchEffect::SetEnable(bool state, bool stopAnimation) {
    Init();
    m_IsCanTouch = state;
    m_Btn->SetInteractable(state);
    if (!stopAnimation) return;
    m_Ani.Kill();
    GetObject().SetLocalScale(m_LocalScale);
}

void ButtonTouchEffect::OnPointerDown(const PointerEvent& /*event*/) {
    if (m_IsCanTouch)
        RestartAnimation().Append(TweenScale(GetObject(), m_LocalScale * m_DownScale, PressSeconds));
}

void ButtonTouchEffect::OnPointerUp(const PointerEvent& /*event*/) {
    if (!m_IsCanTouch) return;
    RestartAnimation()
        .Append(TweenScale(GetObject(), m_LocalScale * m_UpScale, OvershootSeconds))
        .Append(TweenScale(GetObject(), m_LocalScale, SettleSeconds));
}

Sequence ButtonTouchEffect::RestartAnimation() {
    m_Ani.Kill();
    return m_Ani = Sequence(*this);
}

Task<> ButtonTouchEffect::Click() {
    AudioManager::Instance().PlayAudio(ResPath::Audio::Click);
    m_Btn->SetInteractable(false);
    if (m_IsDelayInvoke) co_await WaitSeconds(DelayedInvokeSeconds);
    // A copy, because the callback may replace itself.
    if (const std::function<void()> callback = m_Callback) callback();
    co_await WaitSeconds(GuardSeconds);
    // Checked again, because SetEnable(false) may have been called by the callback or during the
    // waits.
    if (m_IsCanTouch) m_Btn->SetInteractable(true);
}

}  // namespace brightmere
