// The dim that singles out one booster. From the back: the dim, the guide's banner, the booster's own button,
// and a hand. The banner and the button are borrowed, and go back to where they were.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/data/item_type.h"

namespace brightmere {

class CanvasGroup;
class LayoutGroup;

class BoosterTutorialOverlay {
public:
    explicit BoosterTutorialOverlay(SceneObject& parent);

    /// Dims the screen and lifts the booster's button above the dim, where it goes on working.
    void Show(ItemType type);
    /// Lets pointers reach the board again.
    void HideDim() { _dimImage->SetActive(false); }
    void TeardownOverlay();
    /// Keeps the button over its place in the booster bar, which may still be sliding in.
    void FollowBoosterBar() const;

    /// Shows the hand, pulsing, that far from the middle of the lifted button.
    void PointAtButton(Vec2 bias);
    void HideHand();

    const SceneObject* GuideRoot() const { return _attachedGuideRootRt.object.Get(); }
    void AttachGuideRoot(SceneObject& guideRoot);
    void DetachGuideRoot(bool putBack);
    void BringOverlayRootToFrontAndSortChildren() const;
    /// Lets the booster bar arrange itself again.
    void ResumeLayoutGroups();

private:
    struct Loan {
        Handle<SceneObject> object;
        Handle<SceneObject> parent;
        int siblingIndex = -1;
        /// Among its own parent's children.
        Vec2 localPosition;
    };

    SceneObject& Root() const;
    Loan Borrow(SceneObject& object) const;
    static void GiveBack(const Loan& loan);
    void ApplyDimBeyondSafeArea() const;
    void ElevatePropSlotForTutorial(ItemType type);
    void RestoreElevatedPropSlot();
    void PositionHandNearUi(const SceneObject& target, Vec2 bias) const;
    void PlayHandPulse();
    void ApplyOverlayChildDrawingOrderHandsOnTop() const;

    Handle<CanvasGroup> _overlayRootCg;
    Handle<SceneObject> _dimImage;
    Handle<SceneObject> _handRt;
    Tween _handTween;
    Loan _attachedGuideRootRt;
    Loan _elevatedPropSlotRt;
    std::vector<Handle<LayoutGroup>> _suspendedLayoutGroups;
};

}  // namespace brightmere
