// The button of one booster: locked, showing its count, or offering a video. The layouts
// "MagicWandButton", "BroomButton" and "MagnetButton" need no wiring, and belong between the banner and the
// tray.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "framework/data/item_type.h"
#include "game/statics_for_tests.h"

namespace brightmere {

class ButtonTouchEffect;
class Image;
class Text;

class ItemButton final : public Component {
public:
    /// The enabled buttons, in the order they were enabled.
    static const std::vector<Handle<ItemButton>>& RegisteredInstances() { return ActiveInstances; }
    /// Null when that booster has no enabled button.
    static ItemButton* FindItemButton(ItemType type);

    void RefreshUI();
    void OnClicked();
    void OnCastingStateChanged() { RefreshUI(); }

    void BindFields(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    ItemType itemType = ItemType::MagicWand;

private:
    friend void testing::ResetItemButtons();

    bool AcceptsClicks() const;

    static inline std::vector<Handle<ItemButton>> ActiveInstances;

    Handle<Image> iconImage;
    Handle<SceneObject> lockOverlay;
    Handle<Text> lockLevelText;
    Handle<SceneObject> adBadge;
    Handle<SceneObject> countBadge;
    Handle<Image> badgeImage;
    Handle<Text> countText;
    SpriteRef countBgSprite;
    Handle<ButtonTouchEffect> button;
};

}  // namespace brightmere
