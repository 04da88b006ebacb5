// How far the player has been introduced to each booster, and the hooks of the booster tutorials.
#pragma once

#include "framework/data/item_type.h"
#include "game/seams/seam.h"

namespace brightmere {

class BoosterGuideSeam : public Seam<BoosterGuideSeam> {
public:
    virtual bool HasClaimedUnlockReward(ItemType /*type*/) const { return true; }
    virtual void MarkUnlockRewardClaimed(ItemType /*type*/) {}
    /// Until then the booster is free to use, and the wand cannot be put away.
    virtual bool HasCompletedUseTutorial(ItemType /*type*/) const { return true; }
    virtual void MarkUseTutorialCompleted(ItemType /*type*/) {}

    virtual void NotifyBoosterInteractStarted(ItemType /*type*/) {}
    virtual void NotifyBoosterConsumedAfterSuccessfulUse(ItemType /*type*/) {}
    virtual void NotifyMagicWandConsumedAfterSuccessfulCast() {}
};

}  // namespace brightmere
