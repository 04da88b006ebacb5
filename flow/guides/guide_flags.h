// All that the tutorials store: a flag for each thing that has been finished. One that is interrupted keeps
// no step.
#pragma once

#include <string>
#include <string_view>

#include "framework/data/item_type.h"

namespace brightmere {

/// Only a stored 1 counts as done.
bool IsGuideFlagSet(std::string_view key);
/// Saves at once.
void SetGuideFlag(std::string_view key);

class BoosterUnlockPersistence {
public:
    static std::string RewardClaimedKey(ItemType type);
    static bool HasClaimedUnlockReward(ItemType type) { return IsGuideFlagSet(RewardClaimedKey(type)); }
    static void MarkUnlockRewardClaimed(ItemType type) { SetGuideFlag(RewardClaimedKey(type)); }

    static std::string UseTutorialDoneKey(ItemType type);
    static bool HasCompletedUseTutorial(ItemType type) { return IsGuideFlagSet(UseTutorialDoneKey(type)); }
    static void MarkUseTutorialCompleted(ItemType type) { SetGuideFlag(UseTutorialDoneKey(type)); }
};

}  // namespace brightmere
