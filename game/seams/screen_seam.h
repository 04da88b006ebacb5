// The screens and popups around the board.
#pragma once

#include <string>

#include "game/seams/seam.h"

namespace brightmere {

class SceneObject;

/// What the success popup shows beside the board, ready to be displayed.
struct WinFigures {
    std::string playTime;
    std::string moves;
    std::string completedJewels;
};

class ScreenSeam : public Seam<ScreenSeam> {
public:
    virtual void RefreshSettingAndItemButtonsForProcedureState() {}
    virtual void DismissGameSettingsIfOpen() {}

    virtual bool IsSuccessPanelShown() const { return false; }
    /// The popup borrows `board` at the settlement.
    virtual void ShowSuccessPanel(SceneObject& /*board*/, const WinFigures& /*figures*/) {}
    virtual void EnsureBoardRestoredBeforeNextLevelLoad() {}

    /// Called once, when the load has ended and its fault has been logged. The level is not tried again
    /// unasked, so the player needs to be told and to be given a way home.
    virtual void ReportLevelLoadFailed(int /*level*/) {}
};

}  // namespace brightmere
