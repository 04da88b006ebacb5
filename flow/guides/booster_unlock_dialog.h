// Presents a newly unlocked booster, whose `ItemType` is its one argument. Both buttons claim the reward, and
// nothing is stored until it has flown into the booster's button.
#pragma once

#include "framework/data/item_type.h"
#include "framework/ui/ui_base.h"

namespace brightmere {

class ButtonTouchEffect;
class Image;
class Text;

class BoosterUnlockDialog final : public UIBase {
public:
    static constexpr int UnlockGrantAmount = 2;

    void OnMainButtonClicked();
    /// Stores the claim together with its boosters, then has the tutorial begin.
    static void ApplyGrantAfterCollectAnimation(ItemType type);

    void BindFields(Fields& fields) override;
    void OnCreate() override;

private:
    void OnShow(const UIArgs& args) override;
    void ApplyVisuals() const;

    Handle<ButtonTouchEffect> CloseButton;
    Handle<ButtonTouchEffect> MainButton;
    Handle<Image> ItemIcon;
    Handle<Text> TitleText;
    Handle<Text> NumberText;
    Handle<Text> DescText;
    ItemType propType = ItemType::MagicWand;
    bool claiming_ = false;
};

}  // namespace brightmere
