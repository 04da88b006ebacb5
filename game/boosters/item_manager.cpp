/*
 * Decides whether a booster press may act, then carries it out and charges for it. StartCasting
 * checks the unlock, the board and the busy state, and then offers an ad, toggles the wand, or
 * runs the broom or the magnet. For the wand it just sets casting_; the wand's caster reports the
 * result through ApplySuccessfulBoosterUse and CompleteMagicWandCastVisual. The broom and the
 * magnet hold _executingInstantBooster until the jewels have come to rest. Those two fields form
 * the busy state, and they change before onItemChanged is raised, so that listeners read the new
 * state.
 */
#include "game/boosters/item_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/tasks/waits.h"
#include "framework/audio/audio_manager.h"
#include "framework/data/data_manager.h"
#include "framework/text/l10n.h"
#include "framework/ui/ui_manager.h"
#include "game/board/board_sounds.h"
#include "game/data/ad_placement.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/progress/level_analytics_session.h"
#include "game/seams/analytics_seam.h"
#include "game/seams/booster_guide_seam.h"
#include "game/seams/rewarded_ad_seam.h"

namespace brightmere {
namespace {

Handle<ItemManager> instance;

std::string_view AdPlacementOf(ItemType type) {
    switch (type) {
        case ItemType::MagicWand: return AdPlacement::ItemMagic;
        case ItemType::Broom: return AdPlacement::ItemBroom;
        // The magnet has no case of its own, so its ad goes out as ItemSwap.
        default: return AdPlacement::ItemSwap;
    }
}

void AddBoosters(ItemType type, int amount, PropFrom from) {
    // The count changes before the signal, so listeners read the new total.
    DataManager::AddBoosterCount(type, amount);
    ItemManager::NotifyBoosterUseStateChanged();
    AnalyticsSeam::Current().AnalyticBoosterGet(type, amount, from);
}

/// Boosters need the whole board, and a tray that is standing still.
bool BoardTakesBoosters() {
    const LevelManager* level = LevelManager::Instance();
    const GameController* controller = GameController::Instance();
    // StartCasting and what it calls dereference both singletons unchecked once this has returned
    // true.
    return level && controller && level->IsBoardReadyForGameplay() && !level->IsLevelLoading() &&
           controller->BufferTrayLayoutAnimationCount() == 0;
}

}  // namespace

ItemManager* ItemManager::Instance() {
    return instance.Get();
}

void ItemManager::OnCreate() {
    if (instance) {
        GetObject().Destroy();
    } else {
        instance = this;
    }
}

void ItemManager::OnDestroy() {
    // A duplicate destroyed by OnCreate also comes through here and must not clear the first one's
    // entry.
    if (instance == this) instance = nullptr;
}

int ItemManager::GetUnlockLevel(ItemType type) {
    switch (type) {
        case ItemType::MagicWand: return MAGIC_WAND_LEVEL;
        case ItemType::Broom: return BROOM_LEVEL;
        case ItemType::Magnet: return MAGNET_LEVEL;
    }
    return 0;
}

bool ItemManager::IsItemUnlocked(ItemType type) {
    const LevelManager* level = LevelManager::Instance();
    return level && level->currentLevelIndex >= GetUnlockLevel(type) &&
           BoosterGuideSeam::Current().HasClaimedUnlockReward(type);
}

void ItemManager::CheckUnlocks(int currentLevel) {
    SyncRetroactiveBoosterUnlocksForLevel(currentLevel);
    onItemChanged.Raise();
}

void ItemManager::SyncRetroactiveBoosterUnlocksForLevel(int currentLevel) {
    BoosterGuideSeam& guide = BoosterGuideSeam::Current();
    for (ItemType type : AllItemTypes) {
        // Unlock levels must lie strictly below currentLevel: at 7 the wand (7 >= 7) is passed
        // over, and at 8 it is handed over unless already claimed.
        if (GetUnlockLevel(type) >= currentLevel || guide.HasClaimedUnlockReward(type)) continue;
        const Preferences::Transaction claimAndReward;
        guide.MarkUnlockRewardClaimed(type);
        // A player who already holds one gets no grant, though the unlock still counts as claimed.
        if (DataManager::GetBoosterCount(type) < 1) GrantBoosterUnlockReward(type, BoosterUnlockGrantAmount);
        // Without this mark the skipped booster would be free to use, since
        // ApplySuccessfulBoosterUse charges nothing until the tutorial is done.
        if (!guide.HasCompletedUseTutorial(type)) guide.MarkUseTutorialCompleted(type);
    }
}

void ItemManager::GrantBoosterUnlockReward(ItemType type, int amount) {
    if (amount <= 0) return;
    AddBoosters(type, amount, PropFrom::Default);
    Console::Log(fmt::format("Booster unlock reward: +{} {}. Total: {}", amount, ToString(type),
                             DataManager::GetBoosterCount(type)));
}

void ItemManager::AcquireItem(ItemType type) {
    // The callback captures the type alone and makes static calls, so it does not depend on an
    // ItemManager still existing.
    RewardedAdSeam::Current().ShowRewardedAd(AdPlacementOf(type), [type] {
        AddBoosters(type, 1, PropFrom::GameAd);
        Console::Log(fmt::format("Acquired item: {}. Current: {}", ToString(type),
                                 DataManager::GetBoosterCount(type)));
    });
}

void ItemManager::DebugAddAllItems(int delta) {
    DataManager::AddAllBoosters(delta);
    NotifyBoosterUseStateChanged();
}

void ItemManager::NotifyBoosterUseStateChanged() {
    if (instance) instance->onItemChanged.Raise();
}

bool ItemManager::IsCastingMagicWand() {
    return instance && instance->casting_ == ItemType::MagicWand;
}

bool ItemManager::CanToggleMagicWandOffWhileBusy(ItemType type) {
    return type == ItemType::MagicWand && IsCastingMagicWand();
}

void ItemManager::StartCasting(ItemType type) {
    if (!IsItemUnlocked(type) || !BoardTakesBoosters()) return;
    if (IsBoosterUseInProgress() && !CanToggleMagicWandOffWhileBusy(type)) return;
    if (DataManager::GetBoosterCount(type) <= 0) {
        // The last wand is charged while its effect still plays, so the count can be 0 during a
        // cast; a press then must not open an ad.
        if (!IsBoosterUseInProgress()) AcquireItem(type);
    } else if (type == ItemType::MagicWand) {
        ToggleMagicWand();
    } else if (type == ItemType::Broom && !LevelManager::Instance()->HasJewelsInBuffer()) {
        UIManager::Instance().ShowToast(L10n::Get("k_toast_no_beads_in_buffer"));
    } else {
        RunInstantBooster(type);
    }
}

void ItemManager::ToggleMagicWand() {
    BoosterGuideSeam& guide = BoosterGuideSeam::Current();
    if (casting_) {
        const GameController& controller = *GameController::Instance();
        const bool inUse = controller.IsMagicWandOpenEffectPlaying() || controller.IsMagicWandFrameDragging();
        // A second press puts the wand away, but not during a drag, during the open effect or
        // before the tutorial is done.
        if (!inUse && guide.HasCompletedUseTutorial(ItemType::MagicWand)) CancelCasting();
        return;
    }
    casting_ = ItemType::MagicWand;
    onCastingStateChanged.Raise(casting_);
    onItemChanged.Raise();
    guide.NotifyBoosterInteractStarted(ItemType::MagicWand);
    Console::Log(fmt::format("Started casting: {}", ToString(ItemType::MagicWand)));
}

void ItemManager::RunInstantBooster(ItemType type) {
    GameController::Instance()->ClearSelection();
    BoosterGuideSeam::Current().NotifyBoosterInteractStarted(type);
    _executingInstantBooster = type;
    onItemChanged.Raise();

    LevelManager& level = *LevelManager::Instance();
    // A use that fails ends the busy state and costs nothing.
    if (!(type == ItemType::Broom ? level.ExecuteBroom() : level.ExecuteMagnet())) {
        ClearInstantBoosterExecution();
        return;
    }
    AudioManager::Instance().PlayAudio(BoardSound::InstantBooster);
    // Runs before the guide hears of the use, so that notice cannot turn a free tutorial use into
    // a charged one.
    ApplySuccessfulBoosterUse(type);
    BoosterGuideSeam::Current().NotifyBoosterConsumedAfterSuccessfulUse(type);
    followUp_ = StartRoutine(WaitJewelAnimationsThenRunBoosterFollowUp());
}

Task<> ItemManager::WaitJewelAnimationsThenRunBoosterFollowUp() {
    while (GameController::Instance() && GameController::Instance()->IsAnyJewelMoving()) co_await NextFrame();
    co_await NextFrame();
    ClearInstantBoosterExecution();
    // Both singletons are looked up again, as either may have gone during the wait.
    if (GameController* controller = GameController::Instance()) controller->ExternalTriggerWinCheck();
    if (LevelManager* level = LevelManager::Instance()) level->CompactBuffer(false);
}

void ItemManager::CancelCasting() {
    // Emptied before the signals, so a listener that calls back into CancelCasting returns at
    // once.
    const auto cast = std::exchange(casting_, std::nullopt);
    if (!cast) return;
    onCastingStateChanged.Raise(std::nullopt);
    onItemChanged.Raise();
    Console::Log(fmt::format("Canceled casting: {}", ToString(*cast)));
}

void ItemManager::ApplySuccessfulBoosterUse(ItemType type) {
    if (!BoosterGuideSeam::Current().HasCompletedUseTutorial(type)) {
        onItemChanged.Raise();
        return;
    }
    // The wand stays cast after it is charged, which keeps boosters busy until
    // CompleteMagicWandCastVisual ends the cast.
    ConsumeItem(type, type != ItemType::MagicWand);
    LevelAnalyticsSession::RegisterBoosterUse(type);
    AnalyticsSeam::Current().AnalyticBoosterUse(type);
}

void ItemManager::ConsumeItem(ItemType type, bool endCasting) {
    if (DataManager::TryConsumeBooster(type)) {
        onItemChanged.Raise();
        Console::Log(fmt::format("Consumed item: {}. Remaining: {}", ToString(type),
                                 DataManager::GetBoosterCount(type)));
    }
    if (endCasting && casting_ == type) CancelCasting();
}

void ItemManager::CompleteMagicWandCastVisual() {
    if (casting_) {
        CancelCasting();
    } else {
        onItemChanged.Raise();
    }
}

void ItemManager::ClearInstantBoosterExecution() {
    if (std::exchange(_executingInstantBooster, std::nullopt)) onItemChanged.Raise();
}

void ItemManager::ResetBoosterUseStateForLevelLoad() {
    // The follow-up stops first, or its win check and compaction could run on the new level. The
    // reset below raises nothing itself, since CompleteMagicWandCastVisual raises onItemChanged in
    // either of its branches.
    followUp_.Stop();
    _executingInstantBooster.reset();
    CompleteMagicWandCastVisual();
}

}  // namespace brightmere
