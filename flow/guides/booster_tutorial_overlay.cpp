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

BoosterTutorialOverlay::BoosterTutorialOverlay(SceneObject& parent)
    : root_(SceneObject::Create("BoosterTutorialOverlay", &parent)),
      _dimImage(SceneObject::Create("Dim", root_.Get())),
      _handRt(CreatePointingHand(GameplayGuideConsts::Hierarchy::TutorialHandName, *root_, HandSize)) {
    root_->StretchOverParent();
    root_->AddComponent<CanvasGroup>();
    auto& dim = _dimImage->AddComponent<Image>();
    dim.SetColor(DimColor);
    dim.SetRaycastTarget(true);
    HideHand();
}

void BoosterTutorialOverlay::Show(ItemType type) {
    root_->SetActive(true);
    _dimImage->SetActive(true);
    ApplyDimBeyondSafeArea();
    ElevatePropSlotForTutorial(type);
    BringToFrontAndSortChildren();
}

void BoosterTutorialOverlay::ApplyDimBeyondSafeArea() const {
    const float unitsPerPx = ScreenAdapter::GetUISize().y / Screen::Size().y;
    const Rect safe = Screen::SafeArea();
    const Vec2 bottomTop = ScreenAdapter::GetBottomTop();
    _dimImage->StretchOverParent();
    _dimImage->SetOffsets({-safe.min.x * unitsPerPx, -bottomTop.x},
                          {(Screen::Size().x - safe.max.x) * unitsPerPx, bottomTop.y});
}

void BoosterTutorialOverlay::Teardown() {
    RestoreElevatedPropSlot();
    HideHand();
    root_->SetActive(false);
}

void BoosterTutorialOverlay::ElevatePropSlotForTutorial(ItemType type) {
    RestoreElevatedPropSlot();
    const ItemButton* button = ItemButton::FindItemButton(type);
    if (!button) return;
    // Left on, they would close the gap in the bar.
    for (const SceneObject* object = &button->GetObject(); object; object = object->Parent()) {
        auto* group = object->GetComponent<LayoutGroup>();
        if (!group || !group->IsEnabled()) continue;
        group->SetEnabled(false);
        _suspendedLayoutGroups.emplace_back(group);
    }
    button_ = Borrow(button->GetObject());
}

void BoosterTutorialOverlay::RestoreElevatedPropSlot() {
    FollowBoosterBar();
    GiveBack(std::exchange(button_, {}));
    ResumeLayoutGroups();
}

void BoosterTutorialOverlay::ResumeLayoutGroups() {
    for (const auto& group : std::exchange(_suspendedLayoutGroups, {})) {
        if (group) group->SetEnabled(true);
    }
}

void BoosterTutorialOverlay::FollowBoosterBar() const {
    if (!button_.object || !button_.parent) return;
    PlaceAtWorldPoint(*button_.object, button_.parent->LocalToWorld().Point(button_.localPosition));
}

void BoosterTutorialOverlay::PointAtButton(Vec2 bias) {
    if (!button_.object) return;
    PlaceAtWorldPoint(*_handRt, WorldCenter(*button_.object), bias);
    _handRt->SetActive(true);
    if (!_handTween.IsActive()) _handTween = PulseHand(*_handRt, HandPulseScale, Clock::Unscaled);
}

void BoosterTutorialOverlay::HideHand() {
    _handTween.Kill();
    _handRt->SetActive(false);
}

void BoosterTutorialOverlay::AttachGuideRoot(SceneObject& guideRoot) {
    if (GuideRoot() != &guideRoot) {
        DetachGuideRoot(true);
        guideRoot_ = Borrow(guideRoot);
    }
    BringToFrontAndSortChildren();
}

void BoosterTutorialOverlay::DetachGuideRoot(bool putBack) {
    const Loan loan = std::exchange(guideRoot_, {});
    if (putBack) GiveBack(loan);
}

void BoosterTutorialOverlay::BringToFrontAndSortChildren() const {
    for (const auto& child : {_dimImage, guideRoot_.object, button_.object, _handRt}) {
        if (child) child->SetAsLastSibling();
    }
    root_->SetAsLastSibling();
}

BoosterTutorialOverlay::Loan BoosterTutorialOverlay::Borrow(SceneObject& object) const {
    const Loan loan{object, object.Parent(), object.SiblingIndex(), object.LocalPosition()};
    object.SetParent(root_.Get(), Keep::World);
    return loan;
}

void BoosterTutorialOverlay::GiveBack(const Loan& loan) {
    if (!loan.object || !loan.parent) return;
    loan.object->SetParent(loan.parent.Get(), Keep::World);
    loan.object->SetSiblingIndex(loan.siblingIndex);
}

}  // namespace brightmere
