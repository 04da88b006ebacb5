/*
 * Keeps the function it was shown with until the button is pressed, then closes and runs it.
 */
#include "flow/dialogs/privacy_dialog.h"

#include <utility>

#include "engine/scene/fields.h"
#include "framework/ui/button_touch_effect.h"

namespace brightmere {

void PrivacyDialog::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields.Required("MainButton", MainButton);
}

void PrivacyDialog::OnStart() {
    MainButton->AddListener([this] { OnMainButtonClicked(); });
}

void PrivacyDialog::OnShow(const UIArgs& args) {
    // Without the argument the callback is empty, and the button only closes the dialog.
    callback = ArgAt<std::function<void()>>(args, 0).value_or(nullptr);
}

void PrivacyDialog::OnMainButtonClicked() {
    CloseSelf();
    // Emptied before the call, so a second press finds nothing to run.
    if (const auto proceed = std::exchange(callback, nullptr)) proceed();
}

}  // namespace brightmere
