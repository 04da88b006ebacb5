/*
 * Implements the two interfaces through which the board reaches the game flow, and installs one
 * object for each. Stage calls are passed on to the current game procedure, screen calls to the
 * panels, dialogs and UI manager. The adapters hold no state of their own.
 */
#include "flow/board_seams.h"

#include "flow/dialogs/game_setting_dialog.h"
#include "flow/dialogs/level_error_dialog.h"
#include "flow/procedures/game_procedure.h"
#include "flow/screens/game_panel.h"
#include "flow/success/success_panel.h"
#include "framework/ui/ui_manager.h"
#include "game/seams/screen_seam.h"
#include "game/seams/stage_seam.h"

namespace brightmere {
namespace {

// Looks the procedure up on each call, so no pointer is kept that could outlive it. Without a
// procedure both questions answer false and the requests are dropped, not saved for later.
class ProcedureStages final : public StageSeam {
public:
    bool IsInPlayState() const override { return Game() && Game()->IsInPlayState(); }
    bool IsGameCompleteStage() const override { return Game() && Game()->IsGameCompleteStage(); }

    void EnterLoadStage() override {
        if (Game()) Game()->EnterLoadStage();
    }
    void EnterCompleteStageIfPlaying() override {
        if (Game()) Game()->EnterCompleteStageIfPlaying();
    }
    void EnterCompleteStage() override {
        if (Game()) Game()->EnterCompleteStage();
    }

private:
    static GameProcedure* Game() { return GameProcedure::Instance(); }
};

class FlowScreens final : public ScreenSeam {
public:
    void RefreshSettingAndItemButtonsForProcedureState() override {
        if (GamePanel* panel = GamePanel::Instance()) panel->RefreshSettingAndItemButtonsForProcedureState();
    }
    void DismissGameSettingsIfOpen() override { GameSettingDialog::DismissIfOpen(); }

    bool IsSuccessPanelShown() const override {
        return UIManager::Instance().HasUIShow(UIData::SuccessPanel);
    }
    void ShowSuccessPanel(SceneObject& board, const WinFigures& figures) override {
        // The arguments travel by position: board, play time, moves, completed jewels. Changing
        // their order here means changing how the panel reads them.
        UIManager::Instance().ShowUI(UIData::SuccessPanel, {Handle<SceneObject>(board), figures.playTime,
                                                            figures.moves, figures.completedJewels});
    }
    void EnsureBoardRestoredBeforeNextLevelLoad() override {
        SuccessPanel::EnsureBoardRestoredBeforeNextLevelLoad();
    }

    void ReportLevelLoadFailed(int /*level*/) override { LevelErrorDialog::Open(); }
};

}  // namespace

void InstallStageAndScreenSeams() {
    // Ownership of each adapter passes to its seam.
    StageSeam::Install(std::make_unique<ProcedureStages>());
    ScreenSeam::Install(std::make_unique<FlowScreens>());
}

}  // namespace brightmere
