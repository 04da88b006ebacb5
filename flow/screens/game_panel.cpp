/*
 * Moves the booster bar and the settings button out of view for loading and back for play, and
 * keeps the settings button enabled only while nothing stands against it. Both movements go
 * through PrepareToSlide, which stops a running slide and makes sure the rest positions are known.
 * Those are taken once, after the room for the banner has been added. The button's state is
 * checked in every late update, and at once when a stage or a booster's casting changes.
 */
#include "flow/screens/game_panel.h"

#include <array>

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"
#include "flow/guides/booster_use_tutorial_controller.h"
#include "flow/guides/gameplay_guide_controller.h"
#include "flow/procedures/game_procedure.h"
#include "framework/data/data_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"
#include "game/boosters/item_button.h"
#include "game/boosters/item_manager.h"
#include "game/data/const.h"
#include "game/game_controller.h"
#include "sdk/core/rate_review_manager.h"

namespace brightmere {
namespace {

/// From this level on only a regular player is asked for a rating.
constexpr int RegularsOnlyLevel = 7;
constexpr int RegularActiveDays = 3;
constexpr int RegularWindowDays = 7;
constexpr std::array<sdk::Interval, 3> RatingIntervals{
    {{.levels = 6, .days = 0}, {.levels = 11, .days = 3}, {.levels = 50, .days = 14}}};

Handle<GamePanel> instance;

// Below level 7 the flow is always started; from there on the player needs 3 active days among the
// last 7. At level 6 with one active day it starts, at level 7 with two it does not. The intervals
// are handed on for the SDK to apply.
void OfferRatingPrompt() {
    const int level = DataManager::LevelId();
    const bool regular = DataManager::GetActiveDayCountInRecentDays(RegularWindowDays) >= RegularActiveDays;
    if (level < RegularsOnlyLevel || regular)
        sdk::RateReviewManager::ShowRateReviewFlow(level, /*skipFirstLevel=*/false, RatingIntervals);
}

// A missing procedure or controller counts as no obstacle.
bool IsBoardMovingOrWon() {
    const GameProcedure* procedure = GameProcedure::Instance();
    const GameController* controller = GameController::Instance();
    return (procedure && procedure->IsGameCompleteStage()) ||
           (controller && (controller->IsAnyJewelMoving() || controller->IsWinPresentationScheduled()));
}

bool AreSettingsBlocked() {
    const auto* guide = GameplayGuideController::Instance();
    const auto* tutorials = BoosterUseTutorialController::Instance();
    const ItemManager* items = ItemManager::Instance();
    return IsBoardMovingOrWon() || (guide && guide->ShouldBlockGameSettingsWhileGuideVisible()) ||
           (tutorials && tutorials->IsBlockingGameSettingsButton()) ||
           (items && items->IsBoosterUseInProgress());
}

// Adds to the current position, so a second call would lift the part twice. UpdateView sees to it
// that this happens once.
void RaiseAboveBanner(const Handle<SceneObject>& part) {
    if (part) part->SetAnchoredPosition(part->AnchoredPosition() + Vec2{0, Const::BannerHeight});
}

}  // namespace

GamePanel* GamePanel::Instance() {
    return instance.Get();
}

// None of these is bound as required, which is why the handles are tested for null before they are
// used.
void GamePanel::BindFields(Fields& fields) {
    fields("BufferObj", BufferObj);
    fields("HeaderObj", HeaderObj);
    fields("ItemObj", ItemObj);
    fields("SettingBtn", SettingBtn);
    fields("DebugBtn", DebugBtn);
    fields("gameplayEnterAnimDurationFrames", gameplayEnterAnimDurationFrames);
    fields("gameplayEnterOvershoot", gameplayEnterOvershoot);
    fields("itemBarEnterSlideY", itemBarEnterSlideY);
    fields("settingBtnEnterSlideX", settingBtnEnterSlideX);
}

void GamePanel::OnCreate() {
    instance = this;
}

void GamePanel::OnStart() {
    UpdateView();
    if (SettingBtn) SettingBtn->AddListener(OnSettingBtnClicked);
    if (DebugBtn) {
        DebugBtn->onClick.Subscribe(*this, OnDebugBtnClicked);
        DebugBtn->GetObject().SetActive(DataManager::DebugMode());
    }
    if (ItemManager* items = ItemManager::Instance()) {
        items->onCastingStateChanged.Subscribe(*this, [this](std::optional<ItemType>) {
            // Forced, so the button is set again even if the blocked state comes out the same as
            // before.
            RefreshSettingButtonForProcedureAndGuidesIfChanged(true);
        });
    }
}

void GamePanel::OnSettingBtnClicked() {
    // The button's state dates from its last refresh, and the board may have started to move
    // since, so the board is checked again at the click.
    if (!IsBoardMovingOrWon()) UIManager::Instance().ShowUI(UIData::GameSettingDialog);
}

void GamePanel::OnDebugBtnClicked() {
    // Asked again here because OnStart shows or hides the button only once, and the mode could
    // change later.
    if (DataManager::DebugMode()) UIManager::Instance().ShowUI(UIData::DebugPanel);
}

void GamePanel::RefreshSettingButtonForProcedureAndGuidesIfChanged(bool force) {
    if (!SettingBtn) return;
    const bool blocked = AreSettingsBlocked();
    // Called every frame without force, this passes only on a change. When a jewel starts to move,
    // the button is disabled once, and the following frames return here until the board is still
    // and it is enabled again.
    if (!force && blocked == _settingBtnBlockedByGuideLast) return;
    _settingBtnBlockedByGuideLast = blocked;
    SettingBtn->SetEnable(!blocked, /*stopAnimation=*/true);
}

void GamePanel::RefreshAllItemButtons() {
    for (const Handle<ItemButton>& button : ItemButton::RegisteredInstances()) {
        if (button) button->RefreshUI();
    }
}

void GamePanel::RefreshSettingAndItemButtonsForProcedureState() {
    RefreshSettingButtonForProcedureAndGuidesIfChanged(true);
    RefreshAllItemButtons();
}

void GamePanel::UpdateView() {
    // Marks the layout as applied and learns in one step whether it already was, since both
    // OnStart and the caching of rest positions call this.
    if (std::exchange(_bannerLayoutApplied, true)) return;
    RaiseAboveBanner(BufferObj);
    RaiseAboveBanner(ItemObj);
}

void GamePanel::CacheGameplayUIRestPositionsIfNeeded() {
    // The banner's room must be added first, or the cached position of the booster bar would be
    // too low and each entrance would bring it back there.
    UpdateView();
    // The exchange stands last in the condition, so a missing part leaves the flag unset and a
    // later call can try again. Once set, it keeps a parked position from being taken for the rest
    // position.
    if (!ItemObj || !SettingBtn || std::exchange(_gameplayRestPositionsCached, true)) return;
    _gameplayItemRestAnchoredPos = ItemObj->AnchoredPosition();
    _gameplaySettingRestAnchoredPos = SettingBtn->GetObject().AnchoredPosition();
}

bool GamePanel::PrepareToSlide() {
    if (!ItemObj || !SettingBtn) return false;
    // A slide still under way would go on moving the controls away from wherever the caller puts
    // them next.
    _gameplayEnterTween.Kill();
    CacheGameplayUIRestPositionsIfNeeded();
    return true;
}

void GamePanel::ApplyGameplayUILoadStagePositions() {
    if (!PrepareToSlide()) return;
    // Measured from the rest position, not the current one, so parking twice does not add up. With
    // the defaults the bar goes 460 units down and the button 300 to the right.
    ItemObj->SetAnchoredPosition(_gameplayItemRestAnchoredPos - Vec2{0, itemBarEnterSlideY});
    SettingBtn->GetObject().SetAnchoredPosition(_gameplaySettingRestAnchoredPos +
                                                Vec2{settingBtnEnterSlideX, 0});
}

void GamePanel::PlayEnterGameplayUIAnimFromLoad() {
    if (!PrepareToSlide()) return;
    // Each part starts from where it is now and ends at its rest position, over 26 frames' worth
    // of time by default. OutBack carries it slightly past the goal before it settles.
    const auto slide = [this](SceneObject& part, Vec2 rest) {
        return TweenAnchoredPosition(part, rest, gameplayEnterAnimDurationFrames * Const::FrameTime)
            .SetEase(Ease::OutBack, gameplayEnterOvershoot);
    };
    _gameplayEnterTween = Sequence(*this)
                              .Append(slide(*ItemObj, _gameplayItemRestAnchoredPos))
                              .Join(slide(SettingBtn->GetObject(), _gameplaySettingRestAnchoredPos));
    // The offer does not wait for the slide to end, and is skipped along with it when a part is
    // missing.
    OfferRatingPrompt();
}

bool GamePanel::DebugToggleSettingAndItemVisibility() {
    _debugSettingAndItemVisible = !_debugSettingAndItemVisible;
    if (SettingBtn) SettingBtn->GetObject().SetActive(_debugSettingAndItemVisible);
    if (ItemObj) ItemObj->SetActive(_debugSettingAndItemVisible);
    // Hidden buttons miss the changes of stage.
    RefreshSettingAndItemButtonsForProcedureState();
    return _debugSettingAndItemVisible;
}

}  // namespace brightmere
