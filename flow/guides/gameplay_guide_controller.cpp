#include "flow/guides/gameplay_guide_controller.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/guides/booster_use_tutorial_controller.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/guide_flags.h"
#include "flow/guides/guide_overlay.h"
#include "flow/guides/guide_targets.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/data/const.h"
#include "game/game_controller.h"
#include "game/level_manager.h"

namespace brightmere {

using namespace GameplayGuideConsts;
using namespace GuideTargets;
using enum GuidePhase;

namespace {

Handle<GameplayGuideController> instance;

constexpr std::array StepTerms{LocalizationFallback::L1_Step1, LocalizationFallback::L1_Step2,
                               LocalizationFallback::L1_Step3, LocalizationFallback::L1_Step4,
                               LocalizationFallback::L1_Step5, LocalizationFallback::L1_Step6};

bool HoldsColor(const JewelList& jewels, int colorId, std::optional<CellType> on = std::nullopt) {
    return std::ranges::any_of(jewels, [&](const auto& jewel) {
        const GameCell* cell = jewel->CurrentCell();
        return jewel->ColorId() == colorId && (!on || (cell && cell->Type() == on));
    });
}

/// Cells are never enlarged beyond the size of their art.
bool CanZoomFarEnough(const LevelManager* level) {
    return level && level->BoardCellSize() * ZoomGuideCompleteScale <= Const::JewelSize;
}

}  // namespace

GameplayGuideController::GameplayGuideController() = default;
GameplayGuideController::~GameplayGuideController() = default;

GameplayGuideController* GameplayGuideController::Instance() {
    return instance.Get();
}

void GameplayGuideController::BindFields(Fields& fields) {
    fields("guideRoot", guideRoot);
    fields("bannerTemplate", bannerTemplate);
}

void GameplayGuideController::OnCreate() {
    instance = this;
    if (!guideRoot) guideRoot = GetObject().Find("GuidePanel");
    if (!guideRoot) {
        Console::LogWarning("[GameplayGuide] guideRoot missing; guide disabled.");
        SetEnabled(false);
        return;
    }
    EnsureUiBuilt().ShowRoot(false);
}

GuideOverlay& GameplayGuideController::EnsureUiBuilt() {
    if (!overlay_) overlay_ = std::make_unique<GuideOverlay>(*guideRoot, bannerTemplate);
    return *overlay_;
}

void GameplayGuideController::OnStart() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    level->OnLevelGameplayReady.Subscribe(*this,
                                          [this](int levelIndex) { OnLevelGameplayReady(levelIndex); });
    if (!level->IsLevelLoading() && level->CurrentLevelData()) OnLevelGameplayReady(level->currentLevelIndex);
}

void GameplayGuideController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameplayGuideController::OnLevelGameplayReady(int levelIndex) {
    if (!overlay_) return;
    if (_phase != Inactive) EndGuide();
    level_ = levelIndex;
    if (ShouldApplyLevel1TutorialBufferRules(levelIndex)) {
        BeginLevel1Guide();
    } else if (levelIndex == GameplayGuideLevelIdZoomPinch &&
               !IsGuideFlagSet(PreferenceKey::Level2ZoomGuideCompleted) &&
               CanZoomFarEnough(LevelManager::Instance())) {
        BeginZoomGuide();
    }
}

void GameplayGuideController::OnUpdate() {
    const LevelManager* level = LevelManager::Instance();
    if (_phase == Inactive || !level) return;
    if (level->IsLevelLoading() || level->currentLevelIndex != level_) {
        EndGuide();
    } else if (IsLevel1GuideActive()) {
        KeepStepPlayable();
    } else if (level->boardContainer && level->boardContainer->LocalScale().x >= ZoomGuideCompleteScale) {
        AnalyticController::TrackGuide(GuideId::L2_Complete);
        Complete(PreferenceKey::Level2ZoomGuideCompleted);
    }
}

void GameplayGuideController::BeginLevel1Guide() {
    overlay_->ShowRoot(true);
    AdvanceTo(Level1_Step1);
}

void GameplayGuideController::AdvanceTo(Phase step) {
    AnalyticController::TrackGuide(static_cast<GuideId>(step));
    ShowStep(step);
}

void GameplayGuideController::ShowStep(Phase step) {
    _phase = step;
    overlay_->ApplyBanner(StepTerms.at(static_cast<size_t>(step) - 1));
    overlay_->PlayHandHintTween();
}

// The guide always begins at its first step, but the board may come from a save that is further on, and
// the gates would then refuse every tap. It goes on with the first picking-up that is still to be done.
void GameplayGuideController::KeepStepPlayable() {
    GameController* controller = GameController::Instance();
    if (!controller || IsStepPlayable(_phase, controller->SelectedJewels())) return;
    controller->ClearSelection();
    for (const Phase pickUp : {Level1_Step1, Level1_Step3, Level1_Step5}) {
        const bool isBehind = static_cast<int>(pickUp) + 1 < static_cast<int>(_phase);
        if (!isBehind && IsStepPlayable(pickUp, {})) return ShowStep(pickUp);
    }
    Complete(PreferenceKey::Level1GuideCompleted);
}

void GameplayGuideController::OnJewelsSelected(const JewelList& selection) {
    if (_phase == Level1_Step1 && HoldsColor(selection, Level1RedColorId, CellType::Board)) {
        AdvanceTo(Level1_Step2);
    } else if (_phase == Level1_Step3 && HoldsColor(selection, Level1BlueColorId, CellType::Board)) {
        AdvanceTo(Level1_Step4);
    } else if (_phase == Level1_Step5 && HoldsColor(selection, Level1RedColorId, CellType::Buffer)) {
        AdvanceTo(Level1_Step6);
    }
}

void GameplayGuideController::OnMovedFromBoardToBuffer(const JewelList& jewels) {
    if (_phase == Level1_Step2 && HoldsColor(jewels, Level1RedColorId)) AdvanceTo(Level1_Step3);
}

void GameplayGuideController::OnBoardBatchMoveStarted(const GameCell& targetRootSlot, bool wasFromBuffer,
                                                      int colorId, int moveCount) {
    if (moveCount <= 0 || targetRootSlot.ExpectedColorId() != colorId) return;
    if (_phase == Level1_Step4 && colorId == Level1BlueColorId && !wasFromBuffer) {
        AdvanceTo(Level1_Step5);
    } else if (_phase == Level1_Step6 && colorId == Level1RedColorId && wasFromBuffer) {
        AnalyticController::TrackGuide(GuideId::L1_PlaceRed);
        Complete(PreferenceKey::Level1GuideCompleted);
    }
}

bool GameplayGuideController::Level1TutorialShouldSuppressBoardJewelTap(const Jewel& rootCandidate) const {
    if (!IsLevel1GuideActive()) return false;
    const Jewel* guided = GuidedJewel(_phase);
    if (!guided) return true;
    const JewelList group = GetBoardEightConnectedSameColor(*guided);
    return std::ranges::none_of(group, [&](const auto& jewel) { return jewel == &rootCandidate; });
}

bool GameplayGuideController::Level1TutorialShouldSuppressBoardPlacement(const GameCell& slot) const {
    if (slot.Type() != CellType::Board) return false;
    switch (_phase) {
        case Level1_Step2: return true;
        case Level1_Step4: return slot.ExpectedColorId() != Level1BlueColorId;
        case Level1_Step6: return slot.ExpectedColorId() != Level1RedColorId;
        default: return false;
    }
}

bool GameplayGuideController::Level1TutorialShouldAbortBufferClick(const GameCell* closestBufferCell,
                                                                   bool closestCellIsEmpty,
                                                                   const Jewel* hitBufferJewel,
                                                                   const JewelList& selectedJewels) const {
    const bool onBoard = IsSelectionOnBoard(selectedJewels);
    if (_phase == Level1_Step2) return !closestBufferCell || !closestCellIsEmpty || !onBoard;
    if (_phase == Level1_Step5) {
        return HasBufferJewelsInLayoutAnimation() || onBoard || !hitBufferJewel ||
               hitBufferJewel->ColorId() != Level1RedColorId;
    }
    return IsLevel1GuideActive();
}

void GameplayGuideController::BeginZoomGuide() {
    _phase = Level2_Zoom;
    overlay_->ShowRoot(true);
    overlay_->ApplyBanner(LocalizationFallback::L2_Zoom);
    AnalyticController::TrackGuide(GuideId::L2_EnterZoom);
    overlay_->PlayZoomPinch();
    PointAtTarget();
}

void GameplayGuideController::Complete(std::string_view key) {
    SetGuideFlag(key);
    EndGuide();
}

void GameplayGuideController::EndGuide() {
    _phase = Inactive;
    overlay_->HidePointers();
    overlay_->ShowRoot(false);
}

bool GameplayGuideController::ShouldBlockGameSettingsWhileGuideVisible() const {
    return guideRoot && guideRoot->ActiveSelf() && (_phase != Inactive || _boosterTutorialBannerActive);
}

void GameplayGuideController::OnLateUpdate() {
    if (_phase == Inactive || !guideRoot->ActiveSelf()) return;
    RefreshGuideOverlaySorting();
    PointAtTarget();
}

void GameplayGuideController::PointAtTarget() {
    if (const Jewel* jewel = GuidedJewel(_phase)) {
        overlay_->PositionHandAtJewel(*jewel);
    } else if (const GameCell* seat = GuidedSeat(_phase)) {
        overlay_->PositionHandAtCell(*seat);
    } else if (_phase == Level1_Step2 || _phase == Level1_Step5) {
        overlay_->PositionHandAtBufferFirstRowCenter();
    } else if (_phase == Level2_Zoom) {
        overlay_->PositionZoomPinchAtBoardCenter();
    }
}

void GameplayGuideController::RefreshGuideOverlaySorting() {
    BoosterUseTutorialController* tutorial = BoosterUseTutorialController::Instance();
    if (_boosterTutorialBannerActive && tutorial && tutorial->HasBoostGuideRootAttached()) {
        tutorial->BringOverlayRootToFrontAndSortChildren();
    } else {
        overlay_->BringToFront();
    }
}

void GameplayGuideController::ShowBoosterTutorialBanner(std::string_view term) {
    if (!overlay_) return;
    _boosterTutorialBannerActive = true;
    overlay_->ShowRoot(true);
    overlay_->HidePointers();
    overlay_->ApplyBanner(term);
    if (auto* tutorial = BoosterUseTutorialController::Instance())
        tutorial->TryAttachGuideRootAboveDim(*guideRoot);
    RefreshGuideOverlaySorting();
}

void GameplayGuideController::RefreshBoosterTutorialBanner(std::string_view term) {
    if (_boosterTutorialBannerActive) {
        overlay_->ApplyBanner(term);
    } else {
        ShowBoosterTutorialBanner(term);
    }
}

void GameplayGuideController::HideBoosterTutorialBanner() {
    if (!std::exchange(_boosterTutorialBannerActive, false)) return;
    if (auto* tutorial = BoosterUseTutorialController::Instance())
        tutorial->DetachGuideRootIfAttached(guideRoot.Get(), true);
    if (_phase == Inactive) overlay_->ShowRoot(false);
}

}  // namespace brightmere
