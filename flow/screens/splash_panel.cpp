/*
 * Drives the loading screen: a percentage with a bar, a failure message in the bar's place, and a
 * last fade that destroys the object. OnCreate publishes the panel through a handle, and nothing
 * here clears it: Instance relies on the handle reading null after the destruction. The methods
 * use the bound fields without a null check, so BindFields has to ask for them as required.
 */
#include "flow/screens/splash_panel.h"

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/text/l10n.h"
#include "framework/ui/ui_manager.h"
#include "sdk/core/zolt_event_handler.h"

namespace brightmere {
namespace {

Handle<SplashPanel> instance;

}  // namespace

SplashPanel* SplashPanel::Instance() {
    return instance.Get();
}

void SplashPanel::BindFields(Fields& fields) {
    fields.Required("textProgress", textProgress);
    fields.Required("backgroundImage", backgroundImage);
    fields.Required("logoAnimator", logoAnimator);
    fields.Required("progress", progress_);
    fields.Required("progressFill", progressFill_);
    fields.Required("failure", failure_);
    fields.Required("failureText", failureText_);
}

void SplashPanel::OnCreate() {
    instance = this;
}

void SplashPanel::OnStart() {
    sdk::ZoltEventHandler::OnShowPrivacyPolicyFlowEvent.Subscribe(*this, ShowPrivacyPolicyFlowEvent);
}

void SplashPanel::SetProgress(float progress) {
    // The cast cuts off the fraction: 0.999 shows as 99.
    textProgress->SetText(L10n::Format("k_loading_progress_format", static_cast<int>(progress * 100)));
    // Stretched and not cut off, so that its end stays round.
    progressFill_->SetAnchors({0, 0}, {progress, 1});
}

void SplashPanel::ShowFailure(std::string_view reason) {
    progress_->SetActive(false);
    failure_->SetActive(true);
    failureText_->SetText(L10n::Format("k_load_failed_format", reason));
}

void SplashPanel::LogoClose() {
    logoAnimator->Play("Close");
}

void SplashPanel::Hide() {
    // The object is destroyed only when the fade ends, so code that waits for Instance to become
    // null also waits for the fade.
    TweenAlpha(*backgroundImage, 0, FadeOutSeconds).OnComplete([this] { GetObject().Destroy(); });
}

void SplashPanel::ShowPrivacyPolicyFlowEvent(const std::function<void()>& callback) {
    UIManager::Instance().ShowUI(UIData::PrivacyDialog, {callback});
}

}  // namespace brightmere
