// Lasts from the first level's load until the player goes home. The board and the popups move it between
// its four stages, which are in game_stages.h.
#pragma once

#include <memory>

#include "framework/core/procedure_base.h"

namespace brightmere {

/// Asking for the stage that is current changes nothing.
class GameProcedure final : public ProcedureBase {
public:
    class GameLoadState;
    class GamePlayState;
    class GamePauseState;
    class GameCompleteState;

    /// Null unless it is the current procedure.
    static GameProcedure* Instance();

    static void EnableGameplayInput(bool enabled);
    /// Whether levels load behind the curtain. Every entry of the procedure reads it from the debug switch.
    static bool EnableLoadPanelTransition();
    static void SetLoadPanelTransitionEnabled(bool enabled);

    /// Also asks for the curtain, which a fresh install's first level does without.
    void EnterLoadStage();
    void EnterPlayStage();
    void EnterPauseStage();
    void ResumeFromPauseStage();
    void EnterCompleteStage();
    /// From play or pause only.
    void EnterCompleteStageIfPlaying();

    bool IsInPlayState() const;
    bool IsGameCompleteStage() const { return isGameCompleteStage_; }
    /// Null outside the procedure.
    const StateNode* CurrentStage() const;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    static void RefreshButtons();
    template <class Stage>
    bool IsIn() const;
    template <class Stage>
    void Enter();

    std::unique_ptr<StateMachine> subStateMachine;
    bool isGameCompleteStage_ = false;
    bool forceShowLoadPanelNextEnter = false;
};

}  // namespace brightmere
