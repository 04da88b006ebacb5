// The curtain over a loading level. However fast the load is, the curtain stays until its logo has opened
// and closed. It ignores the time scale.
#pragma once

#include <functional>

#include "framework/ui/ui_base.h"

namespace brightmere {

class Animator;
class Image;

class LoadPanel final : public UIBase {
public:
    /// Null while no curtain is up.
    static LoadPanel* Instance();

    void BeginPresentation();
    /// `onComplete`, which may be empty, runs when the curtain has faded and before it closes. A second
    /// call is ignored.
    void PlayDismiss(double panelShownAtRealtime, std::function<void()> onComplete);
    void KillDismissTweens() const;

    void BindFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShow(const UIArgs& /*args*/) override { BeginPresentation(); }
    void CloseLogoAfter(float seconds);
    void FadeOutAfter(float seconds, std::function<void()> onComplete);

    /// Either may be absent.
    Handle<Image> backgroundImage;
    Handle<Animator> logoAnimator;

    Tween _presentationTween;
    Tween _dismissFadeTween;
    Tween _dismissLogoTween;
    bool _dismissPlaying = false;
};

}  // namespace brightmere
