/*
 * Adds the contact, legal and debug buttons to the shared settings. Their handlers are static, as
 * they use global services and nothing of the dialog. OnStart wires them and then hands over to
 * the base class, which wires the rest.
 */
#include "flow/dialogs/setting_dialog.h"

#include "engine/scene/fields.h"
#include "framework/data/data_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"
#include "sdk/core/privacy_manager.h"
#include "sdk/core/status_manager.h"

namespace brightmere {

void SettingDialog::BindFields(Fields& fields) {
    SettingDialogBase::BindFields(fields);
    fields.Required("ContactUsButton", ContactUsButton);
    fields.Required("TermsOfServiceButton", TermsOfServiceButton);
    fields.Required("PrivacyPolicyButton", PrivacyPolicyButton);
    fields.Required("DebugButton", DebugButton);
}

void SettingDialog::OnStart() {
    ContactUsButton->AddListener(OnContactUsButtonClicked);
    Listen(*TermsOfServiceButton, OnTermsOfServiceButtonClicked);
    Listen(*PrivacyPolicyButton, OnPrivacyPolicyButtonClicked);
    Listen(*DebugButton, OnDebugBtnClicked);
    DebugButton->GetObject().SetActive(DataManager::DebugMode());
    // The base wires the close button and the switches, draws their states and reports the
    // opening, so an override that left this out would show a dead dialog.
    SettingDialogBase::OnStart();
}

void SettingDialog::OnContactUsButtonClicked() {
    sdk::StatusManager::Feedback();
}

void SettingDialog::OnTermsOfServiceButtonClicked() {
    sdk::PrivacyManager::ShowTermsOfServiceView();
    PlayClick();
}

void SettingDialog::OnPrivacyPolicyButtonClicked() {
    sdk::PrivacyManager::ShowPrivacyPolicyView();
    PlayClick();
}

void SettingDialog::OnDebugBtnClicked() {
    // Asked again at the press, because the button's visibility was settled once, in OnStart.
    if (DataManager::DebugMode()) UIManager::Instance().ShowUI(UIData::DebugPanel);
}

}  // namespace brightmere
