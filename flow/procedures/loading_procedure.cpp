/*
 * Loads the package and then the tables in one task, while OnUpdate eases the splash bar towards
 * the share of steps done. Once the bar is full, a chain of callbacks follows: the damaged save
 * notice, the privacy flow, the closing logo and the change of procedure. If a step throws, the
 * splash panel shows the message and the count stays short, so the chain never starts.
 */
#include "flow/procedures/loading_procedure.h"

#include <algorithm>

#include "engine/base/log.h"
#include "flow/dialogs/damaged_save_dialog.h"
#include "flow/procedures/game_procedure.h"
#include "flow/procedures/home_procedure.h"
#include "flow/screens/splash_panel.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "flow/sdk_glue/game_manager.h"
#include "framework/assets/resource_manager.h"
#include "framework/config/cfg.h"
#include "framework/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "sdk/core/privacy_manager.h"
#include "sdk/core/status_manager.h"

namespace brightmere {
namespace {

// Must match the number of times the load steps raise loadedProgress. A higher value would keep
// the bar from ever filling, and a lower one would let it finish too early.
constexpr int LoadStepCount = 2;
constexpr float ProgressSmoothSpeed = 2;
/// The share of the remaining way that the bar covers in a frame.
constexpr float SmoothStep = std::clamp(ProgressSmoothSpeed * Time::FixedDeltaTime, 0.0f, 1.0f);
/// The bar would never arrive otherwise.
constexpr float SnapToFullProgress = 0.99f;
constexpr float LogoCloseSeconds = 0.53333336f;

}  // namespace

void LoadingProcedure::OnEnter() {
    // Comes before the task, because it resets the counters that the task raises.
    InitData();
    StartTask(*this, LoadTaskStart());
}

void LoadingProcedure::InitData() {
    AnalyticController::TrackLoading(LoadingStep::Started);
    loadAllCompleted = false;
    loadedProgress = 0;
    smoothProgress = 0;
    totalProgress = LoadStepCount;
    GameManager::Instance().Initialize();
}

Task<> LoadingProcedure::LoadTaskStart() {
    try {
        co_await LoadAssetPackage();
        co_await LoadConfig();
    } catch (const std::exception& error) {
        Console::LogError(error.what());
        if (SplashPanel* splash = SplashPanel::Instance()) splash->ShowFailure(error.what());
    }
}

Task<> LoadingProcedure::LoadAssetPackage() {
    co_await ResourceManager::Instance().InitPackageAsync();
    UIManager::Instance().InitToast();
    // Counted last, so a step that throws on the way is not taken as done.
    ++loadedProgress;
}

Task<> LoadingProcedure::LoadConfig() {
    co_await Cfg::Load();
    ++loadedProgress;
}

void LoadingProcedure::OnUpdate() {
    if (totalProgress <= 0) return;
    // After the package the target is 1 / 2 = 0.5, and the bar creeps towards that without passing
    // it. Only after the tables does it become 1, and from 0.99 the bar jumps to full.
    const float target = static_cast<float>(loadedProgress) / static_cast<float>(totalProgress);
    smoothProgress += (target - smoothProgress) * SmoothStep;
    if (smoothProgress >= SnapToFullProgress) smoothProgress = 1;
    if (SplashPanel* splash = SplashPanel::Instance()) splash->SetProgress(smoothProgress);

    if (loadAllCompleted || loadedProgress < totalProgress || smoothProgress < 1) return;
    // Set before the dialogs start, as updates go on behind them and would otherwise open them
    // again every frame.
    loadAllCompleted = true;
    LoadingComplete();
}

void LoadingProcedure::LoadingComplete() {
    DamagedSaveDialog::ShowThen([self = Handle(this)] {
        if (self) self->AskForPrivacy();
    });
}

void LoadingProcedure::AskForPrivacy() {
    sdk::PrivacyManager::InitializePrivacyFlow([self = Handle(this)] {
        // Leaving is scheduled first and happens about 0.53 seconds later, while the logo closes.
        // The handle is tested again then, since the procedure may have gone in the meantime.
        sdk::StatusManager::Invoke(
            [self] {
                if (self) self->Leave();
            },
            LogoCloseSeconds);
        if (SplashPanel* splash = SplashPanel::Instance()) splash->LogoClose();
        AnalyticController::TrackLoading(LoadingStep::PrivacyAccepted);
    });
}

void LoadingProcedure::Leave() const {
    // The test is on the level number, not on a first start, so a returning player still at level
    // 1 also goes straight into the game.
    if (DataManager::LevelId() == 1) {
        ChangeState<GameProcedure>();
    } else {
        ChangeState<HomeProcedure>();
    }
}

}  // namespace brightmere
