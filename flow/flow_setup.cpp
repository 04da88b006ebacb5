/*
 * Lists the flow's types for the two registries, so that a new screen, dialog or guide is added by
 * including its header and naming it in the matching list. Procedures go to the assembly registry,
 * and components to the component registry. RegisterFlowComponents is the one way in: it runs the
 * lists and then installs the seams.
 */
#include "flow/flow_setup.h"

#include "engine/scene/layout.h"
#include "flow/board_seams.h"
#include "flow/debug/debug_panel.h"
#include "flow/dialogs/damaged_save_dialog.h"
#include "flow/dialogs/game_setting_dialog.h"
#include "flow/dialogs/level_error_dialog.h"
#include "flow/dialogs/privacy_dialog.h"
#include "flow/dialogs/rate_dialog.h"
#include "flow/dialogs/rate_star.h"
#include "flow/dialogs/setting_dialog.h"
#include "flow/guides/booster_unlock_dialog.h"
#include "flow/guides/booster_use_tutorial_controller.h"
#include "flow/guides/gameplay_guide_banner_view.h"
#include "flow/guides/gameplay_guide_controller.h"
#include "flow/guides/guide_seams.h"
#include "flow/procedures/entrance_procedure.h"
#include "flow/procedures/game_procedure.h"
#include "flow/procedures/home_procedure.h"
#include "flow/procedures/loading_procedure.h"
#include "flow/screens/game_panel.h"
#include "flow/screens/home_panel.h"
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
    // The split into screens, dialogs and guides is for the reader only, as all three functions
    // fill the same registry.
    ComponentRegistry::Register<Confetti, GamePanel, HomePanel, LevelLabel, LoadPanel, SaveFailureNotice,
                                SplashPanel, SuccessPanel>();
}

void RegisterDialogs() {
    // RateStar is no dialog but a component inside one: RateDialog binds a list of them, so the
    // type is registered like the rest.
    ComponentRegistry::Register<AdLoadPanel, DamagedSaveDialog, DebugPanel, GameSettingDialog,
                                LevelErrorDialog, PrivacyDialog, RateDialog, RateStar, SettingDialog>();
}

void RegisterGuides() {
    ComponentRegistry::Register<BoosterUnlockDialog, BoosterUseTutorialController, GameplayGuideBannerView,
                                GameplayGuideController>();
}

void InstallSeams() {
    // These three calls are defined with the parts they connect, so a new hook belongs in one of
    // them and not here.
    InstallStageAndScreenSeams();
    InstallSdkSeams();
    InstallGuideSeams();
}

}  // namespace

// To be called before a layout that names one of these components is built, since the types become
// known only through these lists.
void RegisterFlowComponents() {
    RegisterProcedures();
    RegisterScreens();
    RegisterDialogs();
    RegisterGuides();
    InstallSeams();
}

}  // namespace brightmere
