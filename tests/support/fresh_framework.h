// The framework's part of a fresh world: what its singletons, caches and registries keep between tests.
#pragma once

#include "engine/audio/haptics.h"
#include "framework/assets/res_manager.h"
#include "framework/core/event_center.h"
#include "framework/core/statics_for_tests.h"
#include "framework/time/timer_manager.h"
#include "framework/ui/text_link.h"

namespace brightmere::testing {

inline void ResetFramework() {
    // The cache holds the assets of an engine that is gone.
    if (ResManager::CheckInstance()) ResManager::Instance().Destroy();
    EventCenter::RemoveAll();
    TimerManager::Clear();
    TextLink::SetPageOpeners({});
    Haptics::Played().Clear();
    ResetAssembly();
    ResetRecordTypes();
    ResetJsonSettings();
    ResetCfg();
    ResetScreenFit();
    ResetDataManager();
    ResetStatusModule();
    ResetExpManager();
}

}  // namespace brightmere::testing
