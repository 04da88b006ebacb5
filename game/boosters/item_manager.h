// The rules of owning and using boosters: when they unlock, what a press of their button does, and what a
// use costs. The wand is aimed before it acts; the broom and the magnet act at once.
#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "framework/data/item_type.h"

namespace brightmere {

class ItemManager final : public Component {
public:
    static constexpr int MAGIC_WAND_LEVEL = 7;
    static constexpr int BROOM_LEVEL = 11;
    static constexpr int MAGNET_LEVEL = 16;
    static constexpr int BoosterUnlockGrantAmount = 2;

    /// Null outside the game screen.
    static ItemManager* Instance();

    static int GetUnlockLevel(ItemType type);
    /// The level has been reached, and the unlock reward claimed.
    static bool IsItemUnlocked(ItemType type);
    /// For each level load: hands over the boosters whose unlock the player has skipped.
    void CheckUnlocks(int currentLevel);
    static void SyncRetroactiveBoosterUnlocksForLevel(int currentLevel);

    /// These three change only the player's data, so they work without a game screen too.
    static void GrantBoosterUnlockReward(ItemType type, int amount);
    static void AcquireItem(ItemType type);
    static void DebugAddAllItems(int delta);

    /// Only the wand is ever cast.
    std::optional<ItemType> CurrentCastingItem() const { return casting_; }
    bool IsBoosterUseInProgress() const { return casting_ || _executingInstantBooster; }
    static bool IsCastingMagicWand();
    static bool CanToggleMagicWandOffWhileBusy(ItemType type);

    void UseItem(ItemType type) { StartCasting(type); }
    /// Casts or puts away the wand, runs an instant booster, or offers a video when none is left.
    void StartCasting(ItemType type);
    void CancelCasting();
    /// Takes one booster, unless its tutorial is still running.
    void ApplySuccessfulBoosterUse(ItemType type);
    void ConsumeItem(ItemType type, bool endCasting);
    void CompleteMagicWandCastVisual();
    void ClearInstantBoosterExecution();
    void ResetBoosterUseStateForLevelLoad();
    static void NotifyBoosterUseStateChanged();

    void OnCreate() override;
    void OnDestroy() override;

    /// A count, an unlock or the use in progress has changed.
    Signal<> onItemChanged;
    Signal<std::optional<ItemType>> onCastingStateChanged;

private:
    void ToggleMagicWand();
    void RunInstantBooster(ItemType type);
    Task<> WaitJewelAnimationsThenRunBoosterFollowUp();

    std::optional<ItemType> casting_;
    std::optional<ItemType> _executingInstantBooster;
    TaskHandle followUp_;
};

}  // namespace brightmere
