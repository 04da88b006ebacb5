/*
 * Closes the load panel, opens this dialog in its place, and on a press of the one button changes
 * to the home procedure before closing itself.
 */
#include "flow/dialogs/level_error_dialog.h"

#include "engine/scene/fields.h"
#include "flow/procedures/home_procedure.h"
#include "framework/core/procedure_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"

namespace brightmere {

void LevelErrorDialog::Open() {
    UIManager::Instance().CloseUI(UIData::LoadPanel);
    // The UIData is made here from a name and a type, not taken from a ready constant as LoadPanel
    // is.
    UIManager::Instance().ShowUI(UIData("LevelError", UIType::Dialog));
}

void LevelErrorDialog::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields.Required("HomeBtn", HomeBtn);
}

void LevelErrorDialog::OnStart() {
    HomeBtn->AddListener([this] { OnHomeBtnClicked(); });
}

void LevelErrorDialog::OnHomeBtnClicked() {
    ProcedureManager::Instance().ChangeState<HomeProcedure>();
    CloseSelf();
}

}  // namespace brightmere
