/*
 * Dims the screen for a booster tutorial and lifts the booster's button, and an attached guide,
 * above the dim. Lifting is a loan: Borrow notes an object's place and moves it under the
 * overlay's root, and GiveBack returns it. While the button is lent, its layout groups are off and
 * FollowBoosterBar can bring it back in line with the bar. TeardownOverlay ends the button's loan
 * and hides the rest, while the guide has its own return, DetachGuideRoot.
 */
#include "flow/guides/booster_tutorial_overlay.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/guide_pictures.h"
#include "framework/ui/screen_adapter.h"
#include "game/boosters/item_button.h"

namespace brightmere {
namespace {

constexpr Color DimColor{0, 0, 0, 0.3f};
constexpr float HandSize = 136;
constexpr float HandPulseScale = 1.07f;

}  // namespace

// The dim and the hand are created under Root(), which reads _overlayRootCg. Members are
// initialised in the order of their declaration, so that one must stay declared before the other
// two.
BoosterTutorialOverlay::BoosterTutorialOverlay(SceneObject& parent)
    : _overlayRootCg(SceneObject::Create("BoosterTutorialOverlay", &parent).AddComponent<CanvasGroup>()),
      _dimImage(SceneObject::Create("Dim", &Root())),
      _handRt(CreatePointingHand(GameplayGuideConsts::Hierarchy::TutorialHandName, Root(), HandSize)) {
    Root().StretchOverParent();
    auto& dim = _dimImage->AddComponent<Image>();
    dim.SetColor(DimColor);
    // The dim catches the presses meant for what lies beneath it, so the lifted button has to be
    // drawn above it.
    dim.SetRaycastTarget(true);
    HideHand();
}

SceneObject& BoosterTutorialOverlay::Root() const {
    return _overlayRootCg->GetObject();
}

void BoosterTutorialOverlay::Show(ItemType type) {
    Root().SetActive(true);
    _dimImage->SetActive(true);
    ApplyDimBeyondSafeArea();
    ElevatePropSlotForTutorial(type);
    // Comes last, since the button has only now become a child and needs its place in the order.
    BringOverlayRootToFrontAndSortChildren();
}

void BoosterTutorialOverlay::ApplyDimBeyondSafeArea() const {
    // UI units for one screen pixel. With a UI 1920 high on a screen of 2400 pixels it is 0.8, so
    // a safe area that begins 50 pixels from the left moves the dim's left edge out by 40 units.
    const float unitsPerPx = ScreenAdapter::GetUISize().y / Screen::Size().y;
    const Rect safe = Screen::SafeArea();
    const Vec2 bottomTop = ScreenAdapter::GetBottomTop();
    _dimImage->StretchOverParent();
    _dimImage->SetOffsets({-safe.min.x * unitsPerPx, -bottomTop.x},
                          {(Screen::Size().x - safe.max.x) * unitsPerPx, bottomTop.y});
}

void BoosterTutorialOverlay::TeardownOverlay() {
    RestoreElevatedPropSlot();
    HideHand();
    Root().SetActive(false);
}

void BoosterTutorialOverlay::ElevatePropSlotForTutorial(ItemType type) {
    // Any earlier loan ends first. Borrowing a button that is still lent would note the overlay as
    // its home, and its place in the bar would be lost.
    RestoreElevatedPropSlot();
    const ItemButton* button = ItemButton::FindItemButton(type);
    if (!button) return;
    // Left on, they would close the gap in the bar.
    for (const SceneObject* object = &button->GetObject(); object; object = object->Parent()) {
        auto* group = object->GetComponent<LayoutGroup>();
        // Only groups that were on are noted, so that the return does not switch on one that was
        // off before.
        if (!group || !group->IsEnabled()) continue;
        group->SetEnabled(false);
        _suspendedLayoutGroups.emplace_back(group);
    }
    _elevatedPropSlotRt = Borrow(button->GetObject());
}

void BoosterTutorialOverlay::RestoreElevatedPropSlot() {
    // GiveBack keeps the world position, so the button is first moved to where its slot is now, in
    // case the bar has moved since.
    FollowBoosterBar();
    GiveBack(std::exchange(_elevatedPropSlotRt, {}));
    // Switched on last, when the button is among its siblings again and the groups can count it.
    ResumeLayoutGroups();
}

void BoosterTutorialOverlay::ResumeLayoutGroups() {
    for (const auto& group : std::exchange(_suspendedLayoutGroups, {})) {
        if (group) group->SetEnabled(true);
    }
}

void BoosterTutorialOverlay::FollowBoosterBar() const {
    if (!_elevatedPropSlotRt.object || !_elevatedPropSlotRt.parent) return;
    // The noted position is local to the old parent, so the parent's present transform gives the
    // slot's present place. For an unscaled parent that moved from (100, 50) to (100, 80), a slot
    // at (10, 0) goes from (110, 50) to (110, 80).
    PlaceAtWorldPoint(*_elevatedPropSlotRt.object,
                      _elevatedPropSlotRt.parent->LocalToWorld().Point(_elevatedPropSlotRt.localPosition));
}

void BoosterTutorialOverlay::PointAtButton(Vec2 bias) {
    if (!_elevatedPropSlotRt.object) return;
    PositionHandNearUi(*_elevatedPropSlotRt.object, bias);
    // A pulse already running is left alone, so repeated calls can move the hand without
    // restarting it.
    if (!_handTween.IsActive()) PlayHandPulse();
}

void BoosterTutorialOverlay::PositionHandNearUi(const SceneObject& target, Vec2 bias) const {
    PlaceAtWorldPoint(*_handRt, WorldCenter(target), bias);
    _handRt->SetActive(true);
}

void BoosterTutorialOverlay::PlayHandPulse() {
    _handTween.Kill();
    _handTween = PulseHand(*_handRt, HandPulseScale, Clock::Unscaled);
}

void BoosterTutorialOverlay::HideHand() {
    _handTween.Kill();
    _handRt->SetActive(false);
}

void BoosterTutorialOverlay::AttachGuideRoot(SceneObject& guideRoot) {
    // Attaching the same guide again only renews the drawing order. A second Borrow would note the
    // overlay as its parent.
    if (GuideRoot() != &guideRoot) {
        DetachGuideRoot(true);
        _attachedGuideRootRt = Borrow(guideRoot);
    }
    BringOverlayRootToFrontAndSortChildren();
}

void BoosterTutorialOverlay::DetachGuideRoot(bool putBack) {
    // The loan is forgotten either way. Without putBack the guide is not moved, and its old place
    // is no longer known here.
    const Loan loan = std::exchange(_attachedGuideRootRt, {});
    if (putBack) GiveBack(loan);
}

void BoosterTutorialOverlay::BringOverlayRootToFrontAndSortChildren() const {
    ApplyOverlayChildDrawingOrderHandsOnTop();
    Root().SetAsLastSibling();
}

void BoosterTutorialOverlay::ApplyOverlayChildDrawingOrderHandsOnTop() const {
    // Each is sent to the end in turn, so the last one named is drawn on top: dim, guide, button,
    // hand. Empty handles are passed over.
    for (const auto& child : {_dimImage, _attachedGuideRootRt.object, _elevatedPropSlotRt.object, _handRt}) {
        if (child) child->SetAsLastSibling();
    }
}

BoosterTutorialOverlay::Loan BoosterTutorialOverlay::Borrow(SceneObject& object) const {
    // Noted before SetParent, which changes all of these but the object itself.
    const Loan loan{object, object.Parent(), object.SiblingIndex(), object.LocalPosition()};
    object.SetParent(&Root(), Keep::World);
    return loan;
}

void BoosterTutorialOverlay::GiveBack(const Loan& loan) {
    // Covers an empty loan, as when nothing was lifted, and one whose object or old parent is
    // gone.
    if (!loan.object || !loan.parent) return;
    loan.object->SetParent(loan.parent.Get(), Keep::World);
    // The index counts among the parent's children, so it can be set only after the object is back
    // under that parent.
    loan.object->SetSiblingIndex(loan.siblingIndex);
}

}  // namespace brightmere
