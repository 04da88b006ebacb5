// Introduces a booster on the level that unlocks it: first the unlock dialog, then, for the wand and the
// broom, a tutorial that lasts until the booster has been used once.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "framework/data/item_type.h"

namespace brightmere {

class BoosterTutorialOverlay;

class BoosterUseTutorialController final : public Component {
public:
    static constexpr auto UnlockOrder = AllItemTypes;

    BoosterUseTutorialController();
    ~BoosterUseTutorialController() override;

    /// Null outside the game screen.
    static BoosterUseTutorialController* Instance();

    /// For when play begins after a load.
    void TryShowUnlockDialogOrResumeTutorialsForCurrentLevel();
    bool IsBlockingGameSettingsButton() const;

    /// These four let the guide's banner lie above the dim.
    bool HasBoostGuideRootAttached() const;
    /// False while there is no overlay.
    bool TryAttachGuideRootAboveDim(SceneObject& guideRoot);
    /// With null, whichever root is held.
    void DetachGuideRootIfAttached(const SceneObject* guideRoot, bool putBack);
    void BringOverlayRootToFrontAndSortChildren();

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// The controller's own object, unless the layout names another.
    Handle<SceneObject> overlayParent;

private:
    void StartBoosterUseTutorialForType(ItemType type);
    void StopRunningTutorial();
    void CompleteTutorial(ItemType type);
    BoosterTutorialOverlay& EnsureOverlay();
    void ShowOverlayFor(ItemType type);
    Task<> RunBroomTutorial();
    Task<> RunMagicWandTutorial();

    void OnUnlockRewardClaimed(ItemType type) { StartBoosterUseTutorialForType(type); }
    void OnJewelsMovedFromBoardToBuffer();
    void OnMagicWandConsumedAfterSuccessfulCast() { CompleteTutorial(ItemType::MagicWand); }
    void OnBoosterInteractStarted(ItemType type);
    void OnBoosterConsumedAfterSuccessfulUse(ItemType type);

    std::unique_ptr<BoosterTutorialOverlay> overlay_;
    /// The booster being taught. It outlasts the routine, which gives up after some minutes.
    std::optional<ItemType> teaching_;
    TaskHandle _runningCo;
    bool _waitingBoardToBufferForBroom = false;
    /// A load or a win stops the broom's tutorial, which then shows again at the next move into the tray;
    /// its popup is counted at the first show after each start of the tutorial, and not at those returns.
    bool broomPopupSent_ = false;
};

}  // namespace brightmere
