/*
 * Shows the state of one booster and passes accepted clicks on to `ItemManager`. Buttons enter a
 * shared list while enabled, through which `FindItemButton` finds them by type. `RefreshUI` reads
 * the whole state anew each time, so the events subscribed to in `OnStart` need to carry no data.
 * `AcceptsClicks` decides both how the button looks and whether a click counts.
 */
#include "game/boosters/item_button.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/data_manager.h"
#include "framework/text/l10n.h"
#include "framework/ui/button_touch_effect.h"
#include "game/boosters/item_manager.h"
#include "game/game_controller.h"
#include "game/progress/game_session_stats.h"
#include "game/seams/stage_seam.h"

namespace brightmere {
namespace {

constexpr Color LockedIconTint{0.5f, 0.5f, 0.5f, 0.8f};

}  // namespace

ItemButton* ItemButton::FindItemButton(ItemType type) {
    for (const auto& candidate : ActiveInstances) {
        if (candidate && candidate->itemType == type) return candidate.Get();
    }
    return nullptr;
}

void ItemButton::BindFields(Fields& fields) {
    fields("itemType", itemType);
    fields.Required("iconImage", iconImage);
    fields.Required("lockOverlay", lockOverlay);
    fields.Required("lockLevelText", lockLevelText);
    fields.Required("adBadge", adBadge);
    fields.Required("countBadge", countBadge);
    fields.Required("badgeImage", badgeImage);
    fields.Required("countText", countText);
    fields("countBgSprite", countBgSprite);
    fields("button", button);
}

void ItemButton::OnEnable() {
    // Keeps the list free of duplicates, so that a button is registered once however often this
    // runs.
    if (std::ranges::find(ActiveInstances, this) == ActiveInstances.end()) ActiveInstances.emplace_back(this);
}

void ItemButton::OnDisable() {
    std::erase(ActiveInstances, this);
}

void ItemButton::OnStart() {
    // A button wired in the layout wins over one found on the same object; with neither, the
    // display still works.
    if (!button) button = GetObject().GetComponent<ButtonTouchEffect>();
    if (button) button->AddListener([this] { OnClicked(); }, false);
    RefreshUI();
    if (ItemManager* items = ItemManager::Instance()) {
        items->onItemChanged.Subscribe(*this, [this] { RefreshUI(); });
        items->onCastingStateChanged.Subscribe(*this,
                                               [this](std::optional<ItemType>) { OnCastingStateChanged(); });
    }
}

void ItemButton::RefreshUI() {
    if (!ItemManager::Instance()) return;
    const bool unlocked = ItemManager::IsItemUnlocked(itemType);
    const int count = DataManager::GetBoosterCount(itemType);

    lockOverlay->SetActive(!unlocked);
    lockLevelText->SetText(L10n::Format("k_item_unlock_level_format", ItemManager::GetUnlockLevel(itemType)));
    iconImage->GetObject().SetActive(unlocked);
    iconImage->SetColor(unlocked ? Color{} : LockedIconTint);
    // At most one badge shows: none while locked, the ad at a count of 0, the number at 3.
    adBadge->SetActive(unlocked && count <= 0);
    countBadge->SetActive(unlocked && count > 0);
    countText->SetText(std::to_string(count));
    badgeImage->SetSprite(countBgSprite);
    if (button) button->SetEnable(AcceptsClicks(), true);
}

// Lock and count play no part here, so clicks on a locked or used-up booster still reach
// `UseItem`. While a booster is in use, only the button of the one being cast stays open.
bool ItemButton::AcceptsClicks() const {
    const ItemManager* items = ItemManager::Instance();
    const GameController* controller = GameController::Instance();
    if (!items || StageSeam::Current().IsGameCompleteStage()) return false;
    if (controller && controller->BufferTrayLayoutAnimationCount() > 0) return false;
    return !items->IsBoosterUseInProgress() || items->CurrentCastingItem() == itemType;
}

void ItemButton::OnClicked() {
    // Asked again, since the answer may have changed after the last `RefreshUI`. It is false
    // without an `ItemManager`, which is why the call below needs no check of its own.
    if (!AcceptsClicks()) return;
    GameSessionStats::NotifyPlayerActivity();
    ItemManager::Instance()->UseItem(itemType);
}

namespace testing {

void ResetItemButtons() {
    ItemButton::ActiveInstances.clear();
}

}  // namespace testing

}  // namespace brightmere
