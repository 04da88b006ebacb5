/*
 * Sets up the asset system, resource manager and clock in that order, then applies a debug
 * language if one was saved, and sets quality and frame pacing. The change to LoadingProcedure
 * comes last, because that procedure uses the resource manager as soon as it starts.
 */
#include "flow/procedures/entrance_procedure.h"

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/platform/localization.h"
#include "engine/runtime/application.h"
#include "flow/debug/debug_language_preference.h"
#include "flow/procedures/loading_procedure.h"
#include "framework/assets/resource_manager.h"
#include "framework/time/time_center.h"

namespace brightmere {
namespace {

constexpr int TargetFramesPerSecond = 120;

}  // namespace

void EntranceProcedure::OnEnter() {
    InitManager();
    InitSetting();
    Console::Log("EntranceProcedure entered");
    ChangeState<LoadingProcedure>();
}

void EntranceProcedure::InitManager() {
    AssetSystem::Initialize();
    ResourceManager::Instance().Init();
    TimeCenter::Instance().Init();
    if (const auto language = DebugLanguagePreference::TryGetSavedLanguage())
        Localization::SetLanguageAndCode(language->Name, language->Code, /*remember=*/true, /*force=*/false);
}

void EntranceProcedure::InitSetting() {
    Application::SetQualityLevel(0);
    // A count of zero turns vertical sync off, leaving the target rate below to pace the frames.
    Application::SetVSyncCount(0);
    Application::SetTargetFrameRate(TargetFramesPerSecond);
}

}  // namespace brightmere
