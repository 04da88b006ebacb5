/*
 * Stores each finished tutorial as the integer preference 1 under a key of its own.
 */
#include "flow/guides/guide_flags.h"

#include <fmt/core.h>

#include "engine/platform/preferences.h"
#include "flow/guides/gameplay_guide_consts.h"

namespace brightmere {

bool IsGuideFlagSet(std::string_view key) {
    return Preferences::GetInt(key) == 1;
}

void SetGuideFlag(std::string_view key) {
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

// The completion flag switches these rules off, even when the first level is played again.
bool GameplayGuideConsts::ShouldApplyLevel1TutorialBufferRules(int currentLevelIndex) {
    return currentLevelIndex == GameplayGuideLevelIdPart1 &&
           !IsGuideFlagSet(PreferenceKey::Level1GuideCompleted);
}

// The text from ToString is part of the stored key, so changing it would orphan flags already
// saved.
std::string BoosterUnlockPersistence::RewardClaimedKey(ItemType type) {
    return fmt::format("BoosterUnlock_RewardClaimed_{}", ToString(type));
}

std::string BoosterUnlockPersistence::UseTutorialDoneKey(ItemType type) {
    return fmt::format("BoosterUseTutorial_Completed_{}", ToString(type));
}

}  // namespace brightmere
