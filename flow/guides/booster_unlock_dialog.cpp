#include "flow/guides/booster_unlock_dialog.h"

#include <utility>

#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/guides/booster_grant_collect.h"
#include "flow/guides/booster_use_tutorial_controller.h"
#include "flow/guides/guide_flags.h"
#include "flow/guides/guide_hooks.h"
#include "flow/guides/guide_pictures.h"
#include "framework/text/l10n.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"
#include "game/boosters/item_manager.h"

namespace brightmere {
namespace {

constexpr float CollectDelaySeconds = 0.02f;

struct BoosterPresentation {
    std::string_view nameTerm;
    std::string_view descriptionTerm;
    std::string_view icon;
};

BoosterPresentation GetBoosterPresentation(ItemType type) {
    switch (type) {
        case ItemType::Broom:
            return {"k_booster_duster_name", "k_booster_duster_desc", "GameRes/UI/Common/prop2"};
        case ItemType::Magnet:
            return {"k_booster_swap_name", "k_booster_swap_desc", "GameRes/UI/Common/prop3"};
        default: return {"k_booster_wand_name", "k_booster_wand_desc", "GameRes/UI/Common/prop1"};
    }
}

Canvas* FindCanvasToFlyIn() {
    const auto* tutorial = BoosterUseTutorialController::Instance();
    Canvas* canvas = tutorial && tutorial->overlayParent
                         ? tutorial->overlayParent->GetComponentInParent<Canvas>()
                         : nullptr;
    if (!canvas) canvas = Scene::Current().FindComponent<Canvas>();
    return canvas ? &canvas->RootCanvas() : nullptr;
}

}  // namespace

void BoosterUnlockDialog::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields.Required("CloseButton", CloseButton);
    fields.Required("MainButton", MainButton);
    fields.Required("ItemIcon", ItemIcon);
    fields.Required("TitleText", TitleText);
    fields.Required("NumberText", NumberText);
    fields.Required("DescText", DescText);
}

void BoosterUnlockDialog::OnCreate() {
    for (const auto& button : {CloseButton, MainButton})
        button->AddListener([this] { OnMainButtonClicked(); });
}

void BoosterUnlockDialog::OnShow(const UIArgs& args) {
    const auto type = ArgAt<ItemType>(args, 0);
    if (!type || BoosterUnlockPersistence::HasClaimedUnlockReward(*type)) return CloseSelf();
    propType = *type;
    ApplyVisuals();
}

void BoosterUnlockDialog::ApplyVisuals() const {
    const BoosterPresentation booster = GetBoosterPresentation(propType);
    TitleText->SetText(L10n::Get(booster.nameTerm));
    DescText->SetText(L10n::Get(booster.descriptionTerm));
    NumberText->SetText(std::to_string(UnlockGrantAmount));
    if (SpriteRef icon = LoadGuideSprite(booster.icon)) {
        ItemIcon->SetSprite(std::move(icon));
        ItemIcon->SetNativeSize();
    }
}

void BoosterUnlockDialog::OnMainButtonClicked() {
    if (BoosterUnlockPersistence::HasClaimedUnlockReward(propType)) return CloseSelf();
    if (std::exchange(claiming_, true)) return;
    for (const auto& button : {CloseButton, MainButton}) button->SetEnable(false, true);

    const auto collect = [type = propType, sprite = ItemIcon->GetSprite(),
                          start = WorldCenter(ItemIcon->GetObject()), canvas = Handle(FindCanvasToFlyIn())] {
        BoosterGrantCollect::PlayAfterPopupClosed(type, sprite, start, canvas.Get(), UnlockGrantAmount,
                                                  [type] { ApplyGrantAfterCollectAnimation(type); });
    };
    // The dialog is gone by the time the call is due, so the popup manager owns it.
    OnCloseOverEvent.Subscribe(
        [collect] { DelayedCall(UIManager::Instance(), CollectDelaySeconds, Clock::Unscaled, collect); });
    CloseSelf();
}

void BoosterUnlockDialog::ApplyGrantAfterCollectAnimation(ItemType type) {
    // A level loaded during the animation may have handed the booster over already.
    if (BoosterUnlockPersistence::HasClaimedUnlockReward(type)) return;
    {
        const Preferences::Transaction claimAndReward;
        BoosterUnlockPersistence::MarkUnlockRewardClaimed(type);
        ItemManager::GrantBoosterUnlockReward(type, UnlockGrantAmount);
        if (type == ItemType::Magnet) BoosterUnlockPersistence::MarkUseTutorialCompleted(type);
    }
    BoosterTutorialHooks::NotifyUnlockRewardClaimed(type);
}

}  // namespace brightmere
