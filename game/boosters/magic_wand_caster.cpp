/*
 * Runs a wand cast from its start to the end of its effect. OnCastingStateChanged shows a frame in
 * the middle of the board; HandleMagicWandUpdate then polls the pointers, turning a press on the
 * frame into a drag and its release into ExecuteMagicWand. A successful use starts two things in
 * scope_: a delayed tray compaction with a win check, and a coroutine that plays the effect,
 * destroys the frame and then tells ItemManager that the cast is over. Until the frame is gone,
 * _wandFrameOpenAnimPlaying shuts out further input. A level load has to go through
 * ResetMagicWandStateAfterLevelLoad, which ends all of it.
 */
#include "game/boosters/magic_wand_caster.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/layout.h"
#include "engine/tasks/waits.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "framework/assets/res_manager.h"
#include "framework/audio/audio_manager.h"
#include "game/board/board_sounds.h"
#include "game/boosters/item_manager.h"
#include "game/data/const.h"
#include "game/level_manager.h"
#include "game/level_parts.h"
#include "game/rules/booster_plans.h"
#include "game/seams/analytics_seam.h"
#include "game/seams/booster_guide_seam.h"
#include "game/win/win_sequence.h"

namespace brightmere {
namespace {

constexpr const char* FramePath = "GameRes/Prefabs/UI/WandPropUse";
constexpr std::string_view WandFrameFxChildName = "Eff_Prop_Magic";
constexpr std::string_view OpenState = "Open";
constexpr float DefaultOpenSeconds = 1.85f;
constexpr float ViewResetSeconds = 0.3f;
constexpr float FollowUpSeconds = 0.3f;

bool IsTutorialDone() {
    return BoosterGuideSeam::Current().HasCompletedUseTutorial(ItemType::MagicWand);
}

// Falls back to 1.85 s when the animator or its clip is missing, so the cast ends after a fixed
// wait instead of at once.
float GetWandOpenClipLength(const Animator* animator) {
    return animator ? animator->ClipLength(OpenState).value_or(DefaultOpenSeconds) : DefaultOpenSeconds;
}

/// The fingers that came down in this frame, then the mouse, but only those that land on `area`: a press
/// that something above it takes, such as a popup, is not the area's.
std::vector<PointerEvent> NewPressesOn(const SceneObject& area) {
    std::vector<PointerEvent> presses;
    const auto press = [&](int pointerId, Vec2 position) {
        const SceneObject* target = EventSystem::TargetAt(position);
        if (target && target->IsSelfOrDescendantOf(area)) presses.push_back({pointerId, position});
    };
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) press(touch.fingerId, touch.position);
    }
    const Mouse& mouse = Input::GetMouse();
    // Touches are listed before the mouse, and a drag starts from the first press that hits the
    // wand's frame, so a new touch wins over a mouse press made at the same moment.
    if (mouse.wentDown && Input::TouchCount() <= 1) press(MousePointerId, mouse.position);
    return presses;
}

/// Where a pointer is; nothing once it has been let go or lost.
std::optional<Vec2> TryGetTrackedWandPointer(int pointerId) {
    if (pointerId == MousePointerId && Input::GetMouse().held) return Input::GetMouse().position;
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == pointerId && !touch.IsLifted()) return touch.position;
    }
    // FollowDrag takes this as the release and applies the wand.
    return std::nullopt;
}

}  // namespace

SceneObject& MagicWandCaster::Board() const {
    return *level_.boardContainer;
}

// The board's own surface for presses lies beside the container, in its parent.
std::vector<PointerEvent> MagicWandCaster::NewPresses() const {
    const SceneObject* area = Board().Parent();
    return NewPressesOn(area ? *area : Board());
}

const rules::BoardLayout* MagicWandCaster::TryGetMagicWandBoardLayout() const {
    return level_.CurrentLevelData() && level_.BoardCellSize() > 0 ? &level_.Parts().board.Layout() : nullptr;
}

SceneObject* MagicWandCaster::AimingFrame() const {
    return magicWandFrame && magicWandFrame->ActiveSelf() && !_wandFrameOpenAnimPlaying ? magicWandFrame.Get()
                                                                                        : nullptr;
}

void MagicWandCaster::OnCastingStateChanged(std::optional<ItemType> casting) {
    EndWandDrag();
    if (casting == ItemType::MagicWand) {
        TweenScale(Board(), 1, ViewResetSeconds);
        TweenAnchoredPosition(Board(), {}, ViewResetSeconds);
        ShowMagicWandFrame();
    } else if (SceneObject* frame = AimingFrame()) {
        // Not reached during the open effect, when AimingFrame is null, so the end of a cast does
        // not cut the effect short.
        frame->SetActive(false);
    }
}

void MagicWandCaster::ShowMagicWandFrame() {
    if (!magicWandFrame) CreateMagicWandFrame();
    if (!magicWandFrame) return;
    magicWandFrame->SetActive(true);
    SetWandFrameBorderVisible(true);
    if (const auto* layout = TryGetMagicWandBoardLayout())
        currentWandTopLeft = rules::CenteredWandTopLeft(layout->grid);
    UpdateWandFramePosition();
}

void MagicWandCaster::CreateMagicWandFrame() {
    const LayoutRef layout = ResManager::Instance().Load<Layout>(FramePath);
    if (!layout) {
        Console::LogError(fmt::format("[GameController] 加载魔杖范围框预制体失败: {}", FramePath));
        return;
    }
    magicWandFrame = layout->Instantiate(&Board());
    magicWandFrame->SetName("MagicWandFrame");
}

void MagicWandCaster::UpdateWandFramePosition() const {
    const rules::BoardLayout* layout = TryGetMagicWandBoardLayout();
    if (!layout) return;
    RefreshWandFrameSize(layout->cellSize);
    magicWandFrame->SetAnchoredPosition(rules::WandFrameCenter(*layout, currentWandTopLeft));
}

void MagicWandCaster::RefreshWandFrameSize(float cellSize) const {
    // The art has a margin around the square that is to cover the cells.
    constexpr float OuterToInner = Const::MagicWandSize / (Const::MagicWandSize - 2 * Const::MagicWandInset);
    const Vec2 design = magicWandFrame->SizeDelta();
    // For a covered side of 300 units and art of 358, the scale is 300 * (358 / 312) / 358, about
    // 0.96: the art spans some 344 units and its inner square the wanted 300. The floor of 1 keeps
    // a frame without size from dividing by zero.
    magicWandFrame->SetLocalScale(cellSize * rules::WandAreaCells * OuterToInner /
                                  std::max({design.x, design.y, 1.0f}));
}

void MagicWandCaster::SetWandFrameBorderVisible(bool visible) const {
    Image* border = magicWandFrame->GetComponent<Image>();
    if (!border) return;
    border->SetAlpha(visible ? 1 : 0);
    // At alpha 0 the border would still be a raycast target, so that is switched off with it.
    border->SetRaycastTarget(visible);
}

void MagicWandCaster::HandleMagicWandUpdate() {
    if (_wandFrameOpenAnimPlaying) return;
    if (!magicWandFrame) {
        // No frame means that its layout failed to load or that it was lost; ending the cast keeps
        // the boosters from staying busy with nothing to aim.
        ItemManager::Instance()->CancelCasting();
    } else if (drag_) {
        FollowDrag();
    } else if (!TryConsumeWandPointerDownOnFrame()) {
        // Tried second because the frame lies over the board: a press that grabs it would
        // otherwise count as a press on the board and cancel the cast.
        TryConsumeWandPointerDownOutsideFrame();
    }
}

bool MagicWandCaster::TryConsumeWandPointerDownOnFrame() {
    for (const PointerEvent& press : NewPresses()) {
        if (!magicWandFrame->ContainsScreenPoint(press.position)) continue;
        BeginWandDrag(press);
        return true;
    }
    return false;
}

void MagicWandCaster::TryConsumeWandPointerDownOutsideFrame() const {
    const auto isOnBoard = [this](const PointerEvent& press) {
        return Board().ContainsScreenPoint(press.position);
    };
    // NewPresses also covers the board's parent, so presses beside the container are sifted out
    // here. During the tutorial a press outside the frame does nothing.
    if (std::ranges::any_of(NewPresses(), isOnBoard) && IsTutorialDone())
        ItemManager::Instance()->CancelCasting();
}

void MagicWandCaster::BeginWandDrag(const PointerEvent& press) {
    const Vec2 grabbed = Board().ScreenToLocal(press.position).value_or(Vec2{});
    // With the frame at (100, 50) and the press at (130, 40), the offset is (-30, 10); a pointer
    // moved to (230, 40) then puts the centre at (200, 50) before snapping.
    drag_ = Drag{press.pointerId, magicWandFrame->AnchoredPosition() - grabbed};
}

void MagicWandCaster::FollowDrag() {
    // A second finger suspends a mouse drag: it neither moves nor ends until at most one touch is
    // left.
    if (drag_->_wandDragFingerId == MousePointerId && Input::TouchCount() > 1) return;
    if (const auto position = TryGetTrackedWandPointer(drag_->_wandDragFingerId)) {
        ApplyWandDragScreenPosition(*position);
    } else {
        // drag_ is emptied before the wand runs, so after a failed use in the tutorial the frame
        // can be grabbed again. A press released without moving applies the wand too.
        ExecuteMagicWand(std::exchange(drag_, std::nullopt)->_wandSelectionMovedSincePointerDown);
    }
}

void MagicWandCaster::ApplyWandDragScreenPosition(Vec2 screen) {
    const rules::BoardLayout* layout = TryGetMagicWandBoardLayout();
    if (!layout) return;
    const Vec2 center = Board().ScreenToLocal(screen).value_or(Vec2{}) + drag_->wandDragOffset;
    const GridPos topLeft = rules::SnapWandTopLeft(*layout, center);
    if (topLeft == currentWandTopLeft) return;
    currentWandTopLeft = topLeft;
    drag_->_wandSelectionMovedSincePointerDown = true;
    UpdateWandFramePosition();
}

void MagicWandCaster::ExecuteMagicWand(bool dragged) {
    ItemManager& items = *ItemManager::Instance();
    if (!level_.ExecuteMagicWandArea(currentWandTopLeft)) {
        if (IsTutorialDone()) items.CancelCasting();
        return;
    }
    AudioManager::Instance().PlayAudio(BoardSound::MagicWand);
    if (!IsTutorialDone()) AnalyticsSeam::Current().TrackMagicWandGuide(dragged);
    // Set before the signals below, so that listeners already find the effect playing and the
    // frame no longer up for aiming.
    _wandFrameOpenAnimPlaying = true;
    items.ApplySuccessfulBoosterUse(ItemType::MagicWand);
    BoosterGuideSeam::Current().NotifyMagicWandConsumedAfterSuccessfulCast();
    _wandFrameOpenRoutine = StartTask(scope_, PlayWandFrameOpenThenDestroy());
    followUp_ = DelayedCall(scope_, FollowUpSeconds, Clock::Unscaled, [this] {
        level_.CompactBuffer(true);
        win_.ExternalTriggerWinCheck();
    });
}

Task<> MagicWandCaster::PlayWandFrameOpenThenDestroy() {
    SetWandFrameBorderVisible(false);
    Animator* animator = GetWandFrameEffectAnimator();
    const float seconds = GetWandOpenClipLength(animator);
    if (animator) {
        animator->Play(OpenState);
        co_await NextFrame();
    }
    co_await WaitRealSeconds(seconds);
    // Real time passes in the background and flights do not, and no move may take the cells they are bound
    // for.
    while (followUp_.IsActive()) co_await NextFrame();
    DestroyMagicWandFrame();
    // Looked up again after the waits; this call ends the busy state that
    // ApplySuccessfulBoosterUse left on for the wand.
    if (ItemManager* items = ItemManager::Instance()) items->CompleteMagicWandCastVisual();
}

Animator* MagicWandCaster::GetWandFrameEffectAnimator() const {
    SceneObject* effect = magicWandFrame->Find(WandFrameFxChildName);
    if (!effect) return nullptr;
    effect->SetActive(true);
    return effect->GetComponent<Animator>();
}

void MagicWandCaster::StopWandFrameOpenRoutine() {
    _wandFrameOpenRoutine.Stop();
    _wandFrameOpenAnimPlaying = false;
}

void MagicWandCaster::DestroyMagicWandFrame() {
    StopWandFrameOpenRoutine();
    if (magicWandFrame) magicWandFrame->Destroy();
    magicWandFrame = nullptr;
}

void MagicWandCaster::ResetMagicWandStateAfterLevelLoad() {
    // Ends the effect coroutine and the delayed call first, so neither acts on the new level.
    // ItemManager comes last: the casting change it may raise then finds no frame.
    scope_.Reset();
    EndWandDrag();
    DestroyMagicWandFrame();
    if (ItemManager* items = ItemManager::Instance()) items->ResetBoosterUseStateForLevelLoad();
}

}  // namespace brightmere
