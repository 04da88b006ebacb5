#include "flow/dialogs/damaged_save_dialog.h"

#include <utility>

#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"

namespace brightmere {

void DamagedSaveDialog::ShowThen(std::function<void()> next) {
    // The store has logged the file's new name already.
    if (!Preferences::DamagedSave() || !UIManager::Instance().ShowUI(UIData::DamagedSaveDialog, {next}))
        next();
}

void DamagedSaveDialog::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields.Required("MainButton", MainButton);
}

void DamagedSaveDialog::OnStart() {
    MainButton->AddListener([this] { OnMainButtonClicked(); });
}

void DamagedSaveDialog::OnShow(const UIArgs& args) {
    next_ = ArgAt<std::function<void()>>(args, 0).value_or(nullptr);
}

void DamagedSaveDialog::OnMainButtonClicked() {
    CloseSelf();
    if (const auto next = std::exchange(next_, nullptr)) next();
}

}  // namespace brightmere
