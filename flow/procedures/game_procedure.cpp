/*
 * Runs the stages of play as a state machine nested in this procedure, and gives other code static
 * access to the current instance. OnEnter builds the machine and starts it in GameLoadState; the
 * stage requests then go through Enter, which drops them silently while there is no machine.
 * OnExit undoes by hand what the stages may have left behind, since dropping the machine does not
 * do it.
 */
#include "flow/procedures/game_procedure.h"

#include "flow/procedures/game_stages.h"
#include "flow/screens/game_panel.h"
#include "flow/sdk_glue/ad_controller.h"
#include "framework/audio/audio_manager.h"
#include "framework/data/exp_manager.h"
#include "framework/ui/ui_container.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/progress/game_session_stats.h"

namespace brightmere {
namespace {

Handle<GameProcedure> instance;
bool loadPanelTransitionEnabled = true;

}  // namespace

GameProcedure* GameProcedure::Instance() {
    return instance.Get();
}

void GameProcedure::EnableGameplayInput(bool enabled) {
    if (GameController* controller = GameController::Instance()) controller->SetEnabled(enabled);
}

bool GameProcedure::EnableLoadPanelTransition() {
    return loadPanelTransitionEnabled;
}

void GameProcedure::SetLoadPanelTransitionEnabled(bool enabled) {
    loadPanelTransitionEnabled = enabled;
}

void GameProcedure::OnEnter() {
    instance = this;
    // Must come before the machine runs, because GameLoadState reads it on entry to decide whether
    // to show the curtain.
    SetLoadPanelTransitionEnabled(ExpManager::DebugLoadScene());
    if (UIContainer* screens = UIContainer::Instance()) screens->LoadPanel("GamePanel");

    subStateMachine = std::make_unique<StateMachine>(*this);
    subStateMachine->AddNode(std::make_unique<GameLoadState>(*this));
    subStateMachine->AddNode(std::make_unique<GamePlayState>());
    subStateMachine->AddNode(std::make_unique<GamePauseState>());
    subStateMachine->AddNode(std::make_unique<GameCompleteState>(*this));
    subStateMachine->Run(TypeName(typeid(GameLoadState)));
}

void GameProcedure::OnUpdate() {
    if (subStateMachine) subStateMachine->Update();
    // Only play is counted, so loading, pausing and the won stage add nothing. Unscaled time keeps
    // a changed time scale out of the total.
    if (IsInPlayState()) GameSessionStats::TickTiming(Time::UnscaledDeltaTime());
}

void GameProcedure::OnExit() {
    // While the complete flag still holds, so that a level that has been won is not saved.
    if (LevelManager* level = LevelManager::Instance()) level->TrySaveLevelProgress();
    // GameCompleteState would clear this flag in its own OnExit, which does not run here. It has
    // to be cleared before RefreshButtons, which judges the settings button by it.
    isGameCompleteStage_ = false;
    EnableGameplayInput(true);
    RefreshButtons();
    subStateMachine.reset();
    // The test keeps a late exit from wiping out another instance that has registered since.
    if (instance == this) instance = nullptr;
    AdController::ShowBanner(false);
    AudioManager::Instance().PauseBackgroundMusic();
}

void GameProcedure::RefreshButtons() {
    if (GamePanel* panel = GamePanel::Instance()) panel->RefreshSettingAndItemButtonsForProcedureState();
}

template <class Stage>
bool GameProcedure::IsIn() const {
    return subStateMachine && subStateMachine->IsIn<Stage>();
}

template <class Stage>
void GameProcedure::Enter() {
    if (subStateMachine && !IsIn<Stage>()) subStateMachine->ChangeState<Stage>();
}

void GameProcedure::EnterLoadStage() {
    // Set before the change, since GameLoadState takes and resets it on entry. If loading is
    // already current, the flag waits for the next entry.
    forceShowLoadPanelNextEnter = true;
    Enter<GameLoadState>();
}

void GameProcedure::EnterPlayStage() {
    Enter<GamePlayState>();
}

void GameProcedure::EnterPauseStage() {
    Enter<GamePauseState>();
}

void GameProcedure::ResumeFromPauseStage() {
    // A resume that comes after the level was won is ignored, so the complete stage cannot fall
    // back into play.
    if (IsIn<GamePauseState>()) EnterPlayStage();
}

void GameProcedure::EnterCompleteStage() {
    Enter<GameCompleteState>();
}

void GameProcedure::EnterCompleteStageIfPlaying() {
    if (IsIn<GamePlayState>() || IsIn<GamePauseState>()) EnterCompleteStage();
}

bool GameProcedure::IsInPlayState() const {
    return IsIn<GamePlayState>();
}

const StateNode* GameProcedure::CurrentStage() const {
    return subStateMachine ? subStateMachine->CurrentNode() : nullptr;
}

}  // namespace brightmere
