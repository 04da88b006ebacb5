/*
 * Fades a curtain in, then on request closes its logo and fades it out on a timetable counted from
 * the moment it was shown. BeginPresentation resets the state and starts the fade-in; PlayDismiss
 * works out how much of the timetable is left and passes the delays to CloseLogoAfter and
 * FadeOutAfter. The callbacks of the closing tweens use this panel, so OnDisable kills them.
 */
#include "flow/screens/load_panel.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "game/data/const.h"

namespace brightmere {
namespace {

constexpr float FadeInSeconds = Const::LevelLoadPanelFadeInDurationFrames * Const::FrameTime;
constexpr float FadeOutSeconds = Const::LevelLoadPanelFadeOutDurationFrames * Const::FrameTime;
/// These two are counted from the opening.
constexpr float LogoCloseAtSeconds = Const::LevelLoadPanelLogoCloseDelayFrames * Const::FrameTime;
constexpr float FadeOutAtSeconds = Const::LevelLoadPanelFadeOutDelayFrames * Const::FrameTime;
constexpr float LogoCloseSeconds = FadeOutAtSeconds - LogoCloseAtSeconds;

Handle<LoadPanel> instance;

}  // namespace

LoadPanel* LoadPanel::Instance() {
    return instance.Get();
}

void LoadPanel::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields("backgroundImage", backgroundImage);
    fields("logoAnimator", logoAnimator);
}

void LoadPanel::OnEnable() {
    instance = this;
}

void LoadPanel::OnDisable() {
    // Another panel may have been enabled in the meantime and taken the slot, so a panel clears it
    // only while it is still the owner.
    if (instance == this) instance = nullptr;
    KillDismissTweens();
    _dismissPlaying = false;
}

void LoadPanel::KillDismissTweens() const {
    _presentationTween.Kill();
    _dismissFadeTween.Kill();
    _dismissLogoTween.Kill();
}

void LoadPanel::BeginPresentation() {
    _dismissPlaying = false;
    KillDismissTweens();
    if (backgroundImage) {
        backgroundImage->SetAlpha(0);
        _presentationTween = TweenAlpha(*backgroundImage, 1, FadeInSeconds).SetClock(Clock::Unscaled);
    }
    if (logoAnimator) logoAnimator->Restart();
}

void LoadPanel::PlayDismiss(double panelShownAtRealtime, std::function<void()> onComplete) {
    // The exchange sets the flag and returns its old value in one step. The `onComplete` of a
    // repeated call is dropped, not queued.
    if (std::exchange(_dismissPlaying, true)) return;
    const auto shownSeconds = static_cast<float>(Time::RealtimeSinceStartup() - panelShownAtRealtime);
    // A small level is ready before the fade-in is over. Stopped there, the curtain would stay half open.
    if (shownSeconds >= LogoCloseAtSeconds) _presentationTween.Kill(Finish::Yes);

    if (logoAnimator) CloseLogoAfter(LogoCloseAtSeconds - shownSeconds);
    const float lateDelay = logoAnimator ? LogoCloseSeconds : 0;
    // Before the fade-out mark, wait for what is left of the time to it. After the mark the logo
    // has only now been told to close, so it gets its full closing time; without a logo the fade
    // starts at once.
    FadeOutAfter(shownSeconds < FadeOutAtSeconds ? FadeOutAtSeconds - shownSeconds : lateDelay,
                 std::move(onComplete));
}

void LoadPanel::CloseLogoAfter(float seconds) {
    const auto close = [this] { logoAnimator->Play("Close"); };
    if (seconds <= 0) return close();
    _dismissLogoTween = DelayedCall(*logoAnimator, seconds, Clock::Unscaled, close);
}

void LoadPanel::FadeOutAfter(float seconds, std::function<void()> onComplete) {
    const auto finish = [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        CloseSelf();
    };
    // Without an image the plain call waits for the delay and the fade together, so `onComplete`
    // comes at the same moment either way.
    _dismissFadeTween = backgroundImage
                            ? TweenAlpha(*backgroundImage, 0, FadeOutSeconds)
                                  .SetDelay(seconds)
                                  .SetClock(Clock::Unscaled)
                                  .OnComplete(finish)
                            : DelayedCall(*this, seconds + FadeOutSeconds, Clock::Unscaled, finish);
}

}  // namespace brightmere
