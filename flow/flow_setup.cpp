#include "flow/flow_setup.h"

#include "engine/scene/layout.h"
#include "flow/board_seams.h"
#include "flow/debug/debug_panel.h"
#include "flow/dialogs/game_setting_dialog.h"
#include "flow/dialogs/privacy_dialog.h"
#include "flow/dialogs/rate_dialog.h"
#include "flow/dialogs/setting_dialog.h"
#include "flow/guides/guides.h"
#include "flow/procedures/entrance_procedure.h"
#include "flow/procedures/game_procedure.h"
#include "flow/procedures/home_procedure.h"
#include "flow/procedures/loading_procedure.h"
#include "flow/screens/game_panel.h"
#include "flow/screens/home_panel.h"
#include "flow/screens/level_error_dialog.h"
#include "flow/screens/level_label.h"
#include "flow/screens/load_panel.h"
#include "flow/screens/save_failure_notice.h"
#include "flow/screens/splash_panel.h"
#include "flow/sdk_glue/ad_load_panel.h"
#include "flow/sdk_glue/sdk_seams.h"
#include "flow/success/confetti.h"
#include "flow/success/success_panel.h"
#include "framework/core/assembly.h"

namespace brightmere {
namespace {

void RegisterProcedures() {
    Utility::Assembly::Register<EntranceProcedure, LoadingProcedure, HomeProcedure, GameProcedure>();
}

void RegisterScreens() {
    ComponentRegistry::Register<Confetti, GamePanel, HomePanel, LevelErrorDialog, LevelLabel, LoadPanel,
                                SaveFailureNotice, SplashPanel, SuccessPanel>();
}

void RegisterDialogs() {
    ComponentRegistry::Register<AdLoadPanel, DebugPanel, GameSettingDialog, PrivacyDialog, RateDialog,
                                RateStar, SettingDialog>();
}

void InstallSeams() {
    InstallStageAndScreenSeams();
    InstallSdkSeams();
    InstallGuideSeams();
}

}  // namespace

void RegisterFlowComponents() {
    RegisterProcedures();
    RegisterScreens();
    RegisterDialogs();
    RegisterGuideComponents();
    InstallSeams();
}

}  // namespace brightmere
