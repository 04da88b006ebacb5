// The board's part of a fresh world: its seams, its flight timings, its level figures and its effects' shared
// state.
#pragma once

#include <memory>

#include "game/data/const.h"
#include "game/fx/gem_block_fx_materials.h"
#include "game/progress/game_session_stats.h"
#include "game/seams/analytics_seam.h"
#include "game/seams/booster_guide_seam.h"
#include "game/seams/guide_seam.h"
#include "game/seams/rewarded_ad_seam.h"
#include "game/seams/screen_seam.h"
#include "game/seams/stage_seam.h"
#include "game/statics_for_tests.h"
#include "tests/support/fresh_framework.h"

namespace brightmere::testing {

/// The seams' own versions do the harmless thing, as before the flow installs its own.
template <class... Interface>
void InstallHarmlessSeams() {
    (Seam<Interface>::Install(std::make_unique<Interface>()), ...);
}

inline void ResetGame() {
    ResetFramework();
    InstallHarmlessSeams<AnalyticsSeam, BoosterGuideSeam, GuideSeam, RewardedAdSeam, ScreenSeam, StageSeam>();
    GameSessionStats::ResetForNewLevel();
    GemBlockFXRingMaterialPool::ReleaseSession();
    ResetLevelAnalyticsSession();
    ResetGemBlockFxTimeSync();
    ResetItemButtons();
    // The debug panel retimes the flights while the game runs.
    Const::DelayFrames = Const::DefaultDelayFrames;
    Const::MoveFrames = Const::DefaultMoveFrames;
}

}  // namespace brightmere::testing
