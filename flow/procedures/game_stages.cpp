/*
 * Carries a level from loading through play to its win. The load stage shows the curtain if
 * needed, polls the level manager each frame until the board is ready, lifts the curtain and only
 * then changes to play. Play turns on input, banner and music each time, but runs the entrance and
 * the tutorials only after a load. Completion stores the win and shuts down what play turned on.
 */
#include "flow/procedures/game_stages.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "flow/dialogs/game_setting_dialog.h"
#include "flow/guides/booster_use_tutorial_controller.h"
#include "flow/screens/game_panel.h"
#include "flow/screens/load_panel.h"
#include "flow/sdk_glue/ad_controller.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "framework/audio/audio_manager.h"
#include "framework/data/data_key.h"
#include "framework/ui/ui_manager.h"
#include "game/level_manager.h"

namespace brightmere {

void GameProcedure::GameLoadState::OnEnter() {
    if (GamePanel* panel = GamePanel::Instance()) panel->ApplyGameplayUILoadStagePositions();
    loadPanelDismissStarted = false;
    waitingLoadPanelDismissComplete = false;

    // A fresh install comes straight from the splash screen, and would only see the logo twice.
    const bool forced = std::exchange(procedure_.forceShowLoadPanelNextEnter, false);
    // The transition switch outranks both other conditions: with it off, even a forced entry gets
    // no curtain. The request is used up either way, so it counts for one entry only.
    hasShownLoadPanel =
        EnableLoadPanelTransition() && (forced || Preferences::HasKey(DataKey::LastLevelIndex));
    if (hasShownLoadPanel) {
        UIManager::Instance().ShowUI(UIData::LoadPanel);
        loadPanelShownAt = Time::RealtimeSinceStartup();
    }
    if (LevelManager* level = LevelManager::Instance()) level->EnsureLevelLoadedForGameplay();
}

void GameProcedure::GameLoadState::OnUpdate() {
    // A load in progress is waited for. If none is running and the board is still not ready,
    // loading is asked for again and the next frame checks anew. Without a level manager there is
    // nothing to wait for, and the stage moves on.
    if (LevelManager* level = LevelManager::Instance()) {
        if (level->IsLevelLoading()) return;
        if (!level->IsBoardReadyForGameplay()) return level->EnsureLevelLoadedForGameplay();
    }
    // The exchange lets the dismissal start once, though this runs every frame. If a curtain is
    // found, DismissLoadPanel sets the waiting flag, so the next line holds play back until the
    // callback; if not, play begins in this same frame.
    if (hasShownLoadPanel && !std::exchange(loadPanelDismissStarted, true)) DismissLoadPanel();
    if (!waitingLoadPanelDismissComplete) BeginPlay();
}

void GameProcedure::GameLoadState::DismissLoadPanel() {
    LoadPanel* curtain = LoadPanel::Instance();
    if (!curtain) return UIManager::Instance().CloseUI(UIData::LoadPanel);
    waitingLoadPanelDismissComplete = true;
    // The stage may be destroyed with its machine while the curtain is still leaving, hence the
    // handle that is tested in the callback.
    curtain->PlayDismiss(loadPanelShownAt, [self = Handle(this)] {
        if (self) self->BeginPlay();
    });
}

void GameProcedure::GameLoadState::BeginPlay() {
    waitingLoadPanelDismissComplete = false;
    // Guards against a callback that arrives after the stage has been left, which would otherwise
    // force play on whatever stage is current.
    if (Owner().IsIn<GameLoadState>()) ChangeState<GamePlayState>();
}

void GameProcedure::GamePlayState::OnEnter() {
    EnableGameplayInput(true);
    AdController::ShowBanner(true);
    AudioManager::Instance().PlayBGM(1);
    AudioManager::Instance().PlayBackgroundMusic();
    RefreshButtons();

    // Coming back from pause ends here, so that the controls do not slide in again and tutorials
    // are not offered a second time.
    if (Owner().PreviousNode() != TypeName(typeid(GameLoadState))) return;
    if (GamePanel* panel = GamePanel::Instance()) panel->PlayEnterGameplayUIAnimFromLoad();
    if (auto* tutorials = BoosterUseTutorialController::Instance())
        tutorials->TryShowUnlockDialogOrResumeTutorialsForCurrentLevel();
}

void GameProcedure::GameCompleteState::OnEnter() {
    procedure_.isGameCompleteStage_ = true;
    // A win can also be entered from pause, when the dialog may still be open.
    GameSettingDialog::DismissIfOpen();
    AnalyticController::AnalyticLevelEnd(1);
    if (LevelManager* level = LevelManager::Instance()) level->CommitLevelWinProgress();
    Console::Log("GameProcedure entered complete stage.");
    AdController::ShowBanner(false);
    EnableGameplayInput(false);
    RefreshButtons();
    AudioManager::Instance().PauseBackgroundMusic();
}

void GameProcedure::GameCompleteState::OnExit() {
    // Cleared before the refresh, which would otherwise still find the level won and keep the
    // settings button blocked.
    procedure_.isGameCompleteStage_ = false;
    RefreshButtons();
}

}  // namespace brightmere
