// The settings dialog of the game screen. The level is paused while it is open, and can be left or
// restarted from it.
#pragma once

#include "flow/dialogs/setting_dialog_base.h"

namespace brightmere {

class GameSettingDialog final : public SettingDialogBase {
public:
    GameSettingDialog() : SettingDialogBase(true) {}

    static void DismissIfOpen();

    void OnHomeBtnClicked();
    void OnReplayBtnClicked();

    void BindFields(Fields& fields) override;
    void OnStart() override;

private:
    void OnShow(const UIArgs& args) override;
    void OnCloseOver() override;
    void OnMusicSwitched(bool on) override;

    Handle<ButtonTouchEffect> HomeBtn;
    Handle<ButtonTouchEffect> ReplayBtn;
};

}  // namespace brightmere
