#include "flow/guides/booster_use_tutorial_controller.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/tasks/waits.h"
#include "flow/guides/booster_tutorial_overlay.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/gameplay_guide_controller.h"
#include "flow/guides/guide_flags.h"
#include "flow/guides/guide_hooks.h"
#include "flow/procedures/game_procedure.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "framework/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/boosters/item_button.h"
#include "game/boosters/item_manager.h"
#include "game/level_manager.h"

namespace brightmere {

using namespace GameplayGuideConsts;

namespace {

constexpr float BroomDelaySeconds = 0.05f;
constexpr float BroomPointingSeconds = 180;
constexpr float WandDelaySeconds = 0.2f;
constexpr float WandPointingSeconds = 120;

Handle<BoosterUseTutorialController> instance;

bool IsPending(ItemType type) {
    return !BoosterUnlockPersistence::HasCompletedUseTutorial(type);
}

/// A tutorial belongs to a level that is being played, and goes with its load or its win.
bool IsLevelInPlay() {
    const LevelManager* level = LevelManager::Instance();
    const GameProcedure* game = GameProcedure::Instance();
    return !(level && level->IsLevelLoading()) && !(game && game->IsGameCompleteStage());
}

bool IsCastingWand() {
    const ItemManager* items = ItemManager::Instance();
    return items && items->CurrentCastingItem() == ItemType::MagicWand;
}

}  // namespace

BoosterUseTutorialController::BoosterUseTutorialController() = default;
BoosterUseTutorialController::~BoosterUseTutorialController() = default;

BoosterUseTutorialController* BoosterUseTutorialController::Instance() {
    return instance.Get();
}

void BoosterUseTutorialController::BindFields(Fields& fields) {
    fields("overlayParent", overlayParent);
}

void BoosterUseTutorialController::OnCreate() {
    instance = this;
    if (!overlayParent) overlayParent = GetObject();
}

void BoosterUseTutorialController::OnStart() {
    using Hooks = BoosterTutorialHooks;
    Hooks::OnUnlockRewardClaimed.Subscribe(*this, [this](ItemType type) { OnUnlockRewardClaimed(type); });
    Hooks::OnJewelsMovedFromBoardToBuffer.Subscribe(*this, [this] { OnJewelsMovedFromBoardToBuffer(); });
    Hooks::OnMagicWandConsumedAfterSuccessfulCast.Subscribe(
        *this, [this] { OnMagicWandConsumedAfterSuccessfulCast(); });
    Hooks::OnBoosterConsumedAfterSuccessfulUse.Subscribe(
        *this, [this](ItemType type) { OnBoosterConsumedAfterSuccessfulUse(type); });
    Hooks::OnBoosterInteractStarted.Subscribe(*this,
                                              [this](ItemType type) { OnBoosterInteractStarted(type); });
}

void BoosterUseTutorialController::OnLateUpdate() {
    if (!teaching_) return;
    if (overlay_) overlay_->FollowBoosterBar();
    // On another level the booster may be locked, or have nothing to act on, and the dim would never lift;
    // over a won level the hand would point at a booster that can no longer be used. The flags still say
    // what comes next, and the broom waits for the next move into the tray.
    if (!IsLevelInPlay()) {
        if (teaching_ == ItemType::Broom) _waitingBoardToBufferForBroom = true;
        StopRunningTutorial();
    }
}

void BoosterUseTutorialController::OnDestroy() {
    if (overlay_) overlay_->ResumeLayoutGroups();
    DetachGuideRootIfAttached(nullptr, false);
    if (auto* guide = GameplayGuideController::Instance()) guide->HideBoosterTutorialBanner();
    if (instance == this) instance = nullptr;
}

void BoosterUseTutorialController::TryShowUnlockDialogOrResumeTutorialsForCurrentLevel() {
    const LevelManager* level = LevelManager::Instance();
    if (!level || !ItemManager::Instance()) return;
    for (const ItemType type : UnlockOrder) {
        if (ItemManager::GetUnlockLevel(type) != level->currentLevelIndex) continue;
        if (BoosterUnlockPersistence::HasClaimedUnlockReward(type)) {
            StartBoosterUseTutorialForType(type);
        } else {
            UIManager::Instance().ShowUI(UIData::BoosterUnlockDialog, {type});
        }
    }
}

bool BoosterUseTutorialController::IsBlockingGameSettingsButton() const {
    return teaching_.has_value();
}

void BoosterUseTutorialController::StartBoosterUseTutorialForType(ItemType type) {
    if (!IsPending(type)) return;
    StopRunningTutorial();
    if (type == ItemType::Broom) {
        _waitingBoardToBufferForBroom = true;
        broomPopupSent_ = false;
    } else if (type == ItemType::MagicWand && IsLevelInPlay()) {
        teaching_ = type;
        _runningCo = StartRoutine(RunMagicWandTutorial());
    }
}

void BoosterUseTutorialController::OnJewelsMovedFromBoardToBuffer() {
    if (!_waitingBoardToBufferForBroom || !IsPending(ItemType::Broom) ||
        !ItemManager::IsItemUnlocked(ItemType::Broom) || !IsLevelInPlay())
        return;
    _waitingBoardToBufferForBroom = false;
    StopRunningTutorial();
    teaching_ = ItemType::Broom;
    _runningCo = StartRoutine(RunBroomTutorial());
}

BoosterTutorialOverlay& BoosterUseTutorialController::EnsureOverlay() {
    if (!overlay_) overlay_ = std::make_unique<BoosterTutorialOverlay>(*overlayParent);
    return *overlay_;
}

void BoosterUseTutorialController::ShowOverlayFor(ItemType type) {
    EnsureOverlay().Show(type);
    // The dim lifts at a press that takes the booster up; it must not wait for one that cannot come.
    if (IsCastingWand() || DataManager::GetBoosterCount(type) <= 0 || !ItemButton::FindItemButton(type))
        overlay_->HideDim();
}

Task<> BoosterUseTutorialController::RunBroomTutorial() {
    co_await WaitRealSeconds(BroomDelaySeconds);
    ShowOverlayFor(ItemType::Broom);
    if (auto* guide = GameplayGuideController::Instance())
        guide->ShowBoosterTutorialBanner(BoosterTutorialBanner::Broom_StepUseCleaner);
    if (!std::exchange(broomPopupSent_, true)) AnalyticController::TrackGuide(GuideId::Broom_GuidePopup);

    const double deadline = Time::RealtimeSinceStartup() + BroomPointingSeconds;
    while (Time::RealtimeSinceStartup() < deadline) {
        overlay_->PointAtButton(BoosterTutorialHandBias::BroomTap);
        co_await NextFrame();
    }
}

Task<> BoosterUseTutorialController::RunMagicWandTutorial() {
    co_await WaitRealSeconds(WandDelaySeconds);
    ShowOverlayFor(ItemType::MagicWand);
    AnalyticController::TrackGuide(GuideId::MagicWand_GuidePopup);

    const double deadline = Time::RealtimeSinceStartup() + WandPointingSeconds;
    while (Time::RealtimeSinceStartup() < deadline && ItemManager::Instance() && !IsCastingWand()) {
        overlay_->PointAtButton(BoosterTutorialHandBias::MagicWandPreCast);
        co_await NextFrame();
    }
    overlay_->HideHand();
    if (auto* guide = GameplayGuideController::Instance())
        guide->RefreshBoosterTutorialBanner(BoosterTutorialBanner::MagicWand_StepDragArea);
}

void BoosterUseTutorialController::OnBoosterInteractStarted(ItemType type) {
    if (overlay_) overlay_->HideDim();
    if (type != ItemType::MagicWand) return;
    if (IsPending(type)) AnalyticController::TrackGuide(GuideId::MagicWand_ClickButton);
    if (overlay_) overlay_->HideHand();
}

void BoosterUseTutorialController::OnBoosterConsumedAfterSuccessfulUse(ItemType type) {
    if (type == ItemType::Broom && IsPending(type)) AnalyticController::TrackGuide(GuideId::Broom_Use);
    if (type != ItemType::MagicWand) CompleteTutorial(type);
}

void BoosterUseTutorialController::CompleteTutorial(ItemType type) {
    if (!IsPending(type)) return;
    BoosterUnlockPersistence::MarkUseTutorialCompleted(type);
    StopRunningTutorial();
}

void BoosterUseTutorialController::StopRunningTutorial() {
    _runningCo.Stop();
    teaching_.reset();
    if (overlay_) overlay_->TeardownOverlay();
    if (auto* guide = GameplayGuideController::Instance()) guide->HideBoosterTutorialBanner();
}

bool BoosterUseTutorialController::HasBoostGuideRootAttached() const {
    return overlay_ && overlay_->GuideRoot();
}

bool BoosterUseTutorialController::TryAttachGuideRootAboveDim(SceneObject& guideRoot) {
    if (overlay_) overlay_->AttachGuideRoot(guideRoot);
    return overlay_ != nullptr;
}

void BoosterUseTutorialController::DetachGuideRootIfAttached(const SceneObject* guideRoot, bool putBack) {
    if (overlay_ && (!guideRoot || guideRoot == overlay_->GuideRoot())) overlay_->DetachGuideRoot(putBack);
}

void BoosterUseTutorialController::BringOverlayRootToFrontAndSortChildren() {
    if (overlay_) overlay_->BringOverlayRootToFrontAndSortChildren();
}

}  // namespace brightmere
