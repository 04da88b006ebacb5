// How the tutorials hear what the player does. Every hook may be called while nobody listens.
#pragma once

#include "engine/base/signal.h"
#include "framework/data/item_type.h"
#include "game/seams/guide_seam.h"

namespace brightmere {

/// Forwards to the `GameplayGuideController`.
class GameplayGuideHooks {
public:
    static void NotifyJewelsSelected(const JewelList& selection);
    /// Also tells the booster tutorials.
    static void NotifyMovedFromBoardToBuffer(const JewelList& jewelsMovedFromBoard);
    static void NotifyBoardBatchMoveStarted(const GameCell& targetRootSlot, bool wasFromBuffer, int colorId,
                                            int moveCount);
};

class BoosterTutorialHooks {
public:
    static void NotifyUnlockRewardClaimed(ItemType type) { OnUnlockRewardClaimed.Raise(type); }
    static void NotifyJewelsMovedFromBoardToBuffer() { OnJewelsMovedFromBoardToBuffer.Raise(); }
    static void NotifyMagicWandConsumedAfterSuccessfulCast() {
        OnMagicWandConsumedAfterSuccessfulCast.Raise();
    }
    static void NotifyBoosterConsumedAfterSuccessfulUse(ItemType type) {
        OnBoosterConsumedAfterSuccessfulUse.Raise(type);
    }
    static void NotifyBoosterInteractStarted(ItemType type) { OnBoosterInteractStarted.Raise(type); }

    static inline Signal<ItemType> OnUnlockRewardClaimed;
    static inline Signal<> OnJewelsMovedFromBoardToBuffer;
    static inline Signal<> OnMagicWandConsumedAfterSuccessfulCast;
    /// For the broom and the magnet.
    static inline Signal<ItemType> OnBoosterConsumedAfterSuccessfulUse;
    /// The wand is taken up, or another booster is about to act.
    static inline Signal<ItemType> OnBoosterInteractStarted;
};

}  // namespace brightmere
