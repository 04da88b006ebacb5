// The first screen: the logo over the progress of the loading. It is built in, so it can also say why the
// package could not be loaded.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/ui/ui_container.h"

namespace brightmere {

class Animator;
class CanvasGroup;
class Text;

class SplashPanel final : public Component, public SplashScreen {
public:
    static constexpr float FadeOutSeconds = 0.13333334f;

    /// Null once the first real screen has replaced it.
    static SplashPanel* Instance();

    /// From 0 to 1. The percentage is rounded down, so only a full bar reads 100.
    void SetProgress(float progress);
    /// Takes the place of the progress bar.
    void ShowFailure(std::string_view reason);
    void LogoClose();
    void Hide() override;
    /// Asks the player, and runs `callback` once they have accepted.
    static void ShowPrivacyPolicyFlowEvent(const std::function<void()>& callback);

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Handle<Text> textProgress;
    /// Of the whole screen.
    Handle<CanvasGroup> backgroundImage;
    Handle<Animator> logoAnimator;
    Handle<SceneObject> progress_;
    Handle<SceneObject> progressFill_;
    Handle<SceneObject> failure_;
    Handle<Text> failureText_;
};

}  // namespace brightmere
