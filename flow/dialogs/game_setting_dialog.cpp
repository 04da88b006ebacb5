/*
 * Ties the shared settings dialog to the running level. Showing it enters the game procedure's
 * pause stage, and the end of its closing is where that stage is left. Both buttons act first, on
 * the procedure or the level, and close the dialog after, so OnCloseOver checks what state it
 * finds before it resumes anything.
 */
#include "flow/dialogs/game_setting_dialog.h"

#include "engine/scene/fields.h"
#include "flow/procedures/game_procedure.h"
#include "flow/procedures/home_procedure.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/procedure_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"
#include "game/level_manager.h"

namespace brightmere {

void GameSettingDialog::DismissIfOpen() {
    // With no UI manager there is nothing to close, so the call is harmless then.
    if (UIManager::CheckInstance()) UIManager::Instance().CloseUI(UIData::GameSettingDialog);
}

void GameSettingDialog::BindFields(Fields& fields) {
    SettingDialogBase::BindFields(fields);
    fields.Required("HomeBtn", HomeBtn);
    fields.Required("ReplayBtn", ReplayBtn);
}

void GameSettingDialog::OnStart() {
    HomeBtn->AddListener([this] { OnHomeBtnClicked(); });
    ReplayBtn->AddListener([this] { OnReplayBtnClicked(); });
    SettingDialogBase::OnStart();
}

void GameSettingDialog::OnShow(const UIArgs& /*args*/) {
    if (GameProcedure* game = GameProcedure::Instance()) game->EnterPauseStage();
}

void GameSettingDialog::OnCloseOver() {
    GameProcedure* game = GameProcedure::Instance();
    // A completed level must not be set going again, and without a game procedure there is nothing
    // to resume.
    if (!game || game->IsGameCompleteStage()) return;
    // While the success panel is up, the closing of this dialog leaves the stage alone.
    if (!UIManager::Instance().HasUIShow(UIData::SuccessPanel)) game->ResumeFromPauseStage();
}

void GameSettingDialog::OnMusicSwitched(bool on) {
    AudioManager& audio = AudioManager::Instance();
    if (!on) return audio.PauseBackgroundMusic();
    // A paused track goes on where it stopped. Only one that never began, because the level started in
    // silence, is started here.
    audio.ResumeBackgroundMusic();
    audio.PlayBackgroundMusic();
}

void GameSettingDialog::OnHomeBtnClicked() {
    AnalyticController::AnalyticLevelEnd(0);
    ProcedureManager::Instance().ChangeState<HomeProcedure>();
    CloseSelf();
}

void GameSettingDialog::OnReplayBtnClicked() {
    // Without a level manager the press only closes the dialog.
    if (LevelManager* level = LevelManager::Instance()) level->ReplayLevel();
    CloseSelf();
}

}  // namespace brightmere
