#include "flow/flow_setup.h"

#include "engine/scene/layout.h"
#include "flow/debug/debug_panel.h"
#include "flow/dialogs/game_setting_dialog.h"
#include "flow/dialogs/privacy_dialog.h"
#include "flow/dialogs/rate_dialog.h"
#include "flow/dialogs/setting_dialog.h"
#include "flow/guides/guides.h"
#include "flow/sdk_glue/ad_load_panel.h"
#include "flow/sdk_glue/sdk_seams.h"

namespace brightmere {
namespace {

void RegisterScreens() {}

void RegisterDialogs() {
    ComponentRegistry::Register<AdLoadPanel, DebugPanel, GameSettingDialog, PrivacyDialog, RateDialog,
                                RateStar, SettingDialog>();
}

void RegisterGuides() {
    RegisterGuideComponents();
    InstallGuideSeams();
}

void InstallSeams() {
    InstallSdkSeams();
}

}  // namespace

void RegisterFlowComponents() {
    RegisterScreens();
    RegisterDialogs();
    RegisterGuides();
    InstallSeams();
}

}  // namespace brightmere
