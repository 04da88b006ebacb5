// The four stages of the game procedure. They are made when it is entered, and dropped without their exit
// steps when it is left.
#pragma once

#include "flow/procedures/game_procedure.h"

namespace brightmere {

/// Lasts until the board is ready and the curtain, if there is one, has gone.
class GameProcedure::GameLoadState final : public ProcedureBase {
public:
    explicit GameLoadState(GameProcedure& procedure) : procedure_(procedure) {}

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { waitingLoadPanelDismissComplete = false; }

private:
    void DismissLoadPanel();
    void BeginPlay();

    GameProcedure& procedure_;
    bool hasShownLoadPanel = false;
    /// In real time.
    double loadPanelShownAt = 0;
    bool loadPanelDismissStarted = false;
    bool waitingLoadPanelDismissComplete = false;
};

/// The player may touch the board.
class GameProcedure::GamePlayState final : public ProcedureBase {
public:
    void OnEnter() override;
};

/// The settings dialog is open.
class GameProcedure::GamePauseState final : public ProcedureBase {
public:
    void OnEnter() override { EnableGameplayInput(false); }
};

/// The level is won. That is stored at once, before any of the celebration.
class GameProcedure::GameCompleteState final : public ProcedureBase {
public:
    explicit GameCompleteState(GameProcedure& procedure) : procedure_(procedure) {}

    void OnEnter() override;
    void OnExit() override;

private:
    GameProcedure& procedure_;
};

}  // namespace brightmere
