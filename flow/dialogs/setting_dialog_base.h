// What the two settings dialogs share: the player's three switches, the close button, and their events.
#pragma once

#include <functional>
#include <string_view>

#include "framework/ui/ui_base.h"

namespace brightmere {

class Button;
class ButtonTouchEffect;

class SettingDialogBase : public UIBase {
public:
    void OnCloseButtonClicked();
    /// Mind the names: this one switches the music, and the next the sound effects.
    void OnSoundButtonClicked();
    void OnAudioButtonClicked();
    void OnVibrateButtonClicked();

    void BindFields(Fields& fields) override;
    void OnStart() override;

protected:
    explicit SettingDialogBase(bool inGame) : inGame_(inGame) {}

    virtual void OnMusicSwitched(bool /*on*/) {}
    /// A plain button acts on every press, so two quick presses of a switch flip it twice. Only the
    /// touch-effect buttons ignore a press that comes while their last one is still being answered.
    void Listen(Button& button, std::function<void()> handler);
    static void PlayClick();

private:
    void ShowSwitches() const;
    void Report(std::string_view event, std::string_view parameter, int value) const;

    bool inGame_;
    Handle<ButtonTouchEffect> CloseButton;
    Handle<Button> AudioButton;
    Handle<Button> SoundButton;
    Handle<Button> VibrateButton;
    Handle<SceneObject> AudioEnableObj;
    Handle<SceneObject> AudioDisableObj;
    Handle<SceneObject> SoundEnableObj;
    Handle<SceneObject> SoundDisableObj;
    Handle<SceneObject> VibrateEnableObj;
    Handle<SceneObject> VibrateDisableObj;
};

}  // namespace brightmere
