// The home screen: the number of the next level on the button that starts it, and the way to the settings.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brightmere {

class ButtonTouchEffect;
class Text;

class HomePanel final : public Component {
public:
    /// Null outside the home screen.
    static HomePanel* Instance();

    void OnNextLevelBtnClicked();
    static void OnSettingsBtnClicked();
    void PlayEnterAnimation();

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Handle<ButtonTouchEffect> NextLevelBtn;
    Handle<ButtonTouchEffect> SettingsBtn;
    Handle<Text> LevelText;
    float enterAnimDurationFrames = 26;
    float levelBtnEnterOvershoot = 1.12f;

    Sequence _enterSequence;
};

}  // namespace brightmere
