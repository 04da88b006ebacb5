// The settings dialog of the home screen, which also leads to the legal pages and to the makers.
#pragma once

#include "flow/dialogs/setting_dialog_base.h"

namespace brightmere {

class SettingDialog final : public SettingDialogBase {
public:
    SettingDialog() : SettingDialogBase(false) {}

    static void OnContactUsButtonClicked();
    static void OnTermsOfServiceButtonClicked();
    static void OnPrivacyPolicyButtonClicked();
    static void OnDebugBtnClicked();

    void BindFields(Fields& fields) override;
    void OnStart() override;

private:
    Handle<ButtonTouchEffect> ContactUsButton;
    Handle<Button> TermsOfServiceButton;
    Handle<Button> PrivacyPolicyButton;
    /// Shown only in debug mode.
    Handle<Button> DebugButton;
};

}  // namespace brightmere
