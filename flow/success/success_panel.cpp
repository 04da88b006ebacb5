/*
 * Runs the win popup in two stages. Showing it fills in the texts and plays the cheer; the
 * level-success event then starts the settlement, which borrows the board and runs the entrance
 * and board sequences side by side from the same moment. The next-level button leads through an
 * optional interstitial to giving the board back, loading the level and closing. Flags let each
 * stage start once, and a static handle to the current panel lets outside code have the board
 * returned.
 */
#include "flow/success/success_panel.h"

#include <utility>

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/sdk_glue/ad_controller.h"
#include "flow/success/complete_evaluate_text.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/event_center.h"
#include "framework/ui/button_touch_effect.h"
#include "game/level_manager.h"

namespace brightmere {
namespace {

/// The board's own wave begins this long after the popup opens.
constexpr float AmazingEffectAtSeconds = 1;
/// The interstitial has covered the screen by then.
constexpr float AfterInterstitialSeconds = 0.65f;

// The entrance. Its moments are counted from the settlement.
constexpr float EnterAtSeconds = 0.5f;
// The parts enter one after another: the title at 0.65 seconds, the figures at 0.75, the praise at
// about 0.83 and the button at about 0.92.
constexpr float TitleAtSeconds = EnterAtSeconds + 0.15f;
constexpr float InfoAtSeconds = EnterAtSeconds + 0.25f;
constexpr float DescAtSeconds = EnterAtSeconds + 0.33333334f;
constexpr float ButtonAtSeconds = EnterAtSeconds + 0.4166667f;
constexpr float BackgroundFadeSeconds = 0.5833334f;
constexpr float SettleSeconds = 0.16666667f;
constexpr float BoardFlightSeconds = 0.25f;
constexpr float BoardUndershoot = 0.84f;

/// Fades in while growing past its size, then settles.
struct Pop {
    float fromScale;
    float peakScale;
    float growSeconds;
};
constexpr Pop FramePop{.fromScale = 0.4f, .peakScale = 1.08f, .growSeconds = 0.33333334f};
constexpr Pop RowPop{.fromScale = 0.25f, .peakScale = 1.15f, .growSeconds = 0.23333335f};

/// `Fader` is a graphic or a canvas group.
template <class Fader>
void InsertPop(const Sequence& sequence, float atSeconds, Fader& fader, const Pop& pop) {
    // The start state is set at once, not by the sequence, so the object stays hidden until
    // `atSeconds`. A row pop takes 0.4 seconds in all: about 0.23 to grow to 1.15, then about 0.17
    // to settle at 1.
    SceneObject& object = fader.GetObject();
    object.SetLocalScale(pop.fromScale);
    fader.SetAlpha(0);
    sequence.Insert(atSeconds, TweenAlpha(fader, 1, pop.growSeconds))
        .Insert(atSeconds, TweenScale(object, pop.peakScale, pop.growSeconds))
        .Insert(atSeconds + pop.growSeconds, TweenScale(object, 1, SettleSeconds));
}

}  // namespace

void SuccessPanel::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields.Required("Background", Background);
    fields.Required("NextLevelBtn", NextLevelBtn);
    // The one optional field. Without it the settlement still runs, but the board stays where it
    // is.
    fields("LevelContainer", LevelContainer);
    fields.Required("LevelScreenShot", LevelScreenShot);
    fields.Required("CompleteAnimator", CompleteAnimator);
    fields.Required("InfoContainer", InfoContainer);
    fields.Required("TimeText", TimeText);
    fields.Required("MovesText", MovesText);
    fields.Required("FillText", FillText);
    fields.Required("DescContainer", DescContainer);
    fields.Required("EvaluateText", EvaluateText);
    fields.Required("AmazingEffectObject", AmazingEffectObject);
    fields.Required("AmazingObject", AmazingObject);
    fields.Required("UIObject", UIObject);
    fields.Required("salute", salute_);
}

// Not left to the first frame: a win with no colour to celebrate is settled in the call that opens the popup.
void SuccessPanel::OnCreate() {
    NextLevelBtn->AddListener([this] { OnNextLevelBtnClicked(); });
    EventCenter::AddListener(EventType::LevelSuccess, Delegate(*this, &SuccessPanel::InitUI));
    Background->GetObject().SetActive(false);
    UIObject->SetActive(false);
}

// A missing argument gives an empty text or no board, and the popup still plays. A second show
// before the close is ignored, so the cheer and its sound do not start twice.
void SuccessPanel::OnShow(const UIArgs& args) {
    if (std::exchange(_onShowPresentationStarted, true)) return;
    s_activeSettlementPanel = this;
    _hiddenBoardSource = ArgAt<Handle<SceneObject>>(args, 0).value_or(nullptr);
    TimeText->SetText(ArgAt<std::string>(args, 1).value_or(""));
    MovesText->SetText(ArgAt<std::string>(args, 2).value_or(""));
    FillText->SetText(ArgAt<std::string>(args, 3).value_or(""));
    EvaluateText->SetText(CompleteEvaluateText::Resolve());
    DOAmazingAnim();
}

void SuccessPanel::DOAmazingAnim() {
    AudioManager::Instance().PlayAudio(ResPath::Audio::Amazing);
    AmazingEffectObject->SetActive(false);
    AmazingObject->SetActive(false);
    // The effect is moved over the board while still inactive, so it does not appear elsewhere
    // first.
    if (_hiddenBoardSource) AmazingEffectObject->SetWorldPosition(_hiddenBoardSource->WorldPosition());
    Sequence(*this)
        .AppendCallback([this] { AmazingObject->SetActive(true); })
        .AppendInterval(AmazingEffectAtSeconds)
        .AppendCallback([this] { AmazingEffectObject->SetActive(true); });
}

// Reached through the level-success event, and public as well, so the flag keeps a repeated call
// from borrowing the board again and restarting the entrance.
void SuccessPanel::InitUI() {
    if (std::exchange(_settlementUiInitialized, true)) return;
    Background->GetObject().SetActive(true);
    UIObject->SetActive(true);
    if (_hiddenBoardSource && LevelContainer) {
        // Borrowing must come before the animation, which takes the board from `preview_` and
        // measures it against its new parent.
        preview_.ReparentBoardKeepingVisualPosition(*_hiddenBoardSource, *LevelContainer);
        DOBoardAnim();
    }
    DOEnterAnim();
}

void SuccessPanel::DOBoardAnim() {
    SceneObject& board = *preview_.Board();
    // The fit is a factor on the board's present size, hence the product: a board at scale 0.5
    // whose picture is 400 wide in a room of 600, with height to spare, gets 1.5 and ends at 0.75.
    const Vec2 fitted = board.LocalScale() * preview_.ComputePreviewFitScale();
    // The anchors were set to the container's centre when the board was borrowed, so the zero
    // position is that centre. The board arrives there at 0.75 seconds, at 84% of its final scale,
    // and then grows into place.
    boardAnimation_ = Sequence(*this)
                          .AppendInterval(EnterAtSeconds)
                          .Append(TweenAnchoredPosition(board, {}, BoardFlightSeconds))
                          .Join(TweenScale(board, fitted * BoardUndershoot, BoardFlightSeconds))
                          .Append(TweenScale(board, fitted, SettleSeconds));
}

void SuccessPanel::DOEnterAnim() {
    auto& button = NextLevelBtn->GetObject().GetOrAddComponent<CanvasGroup>();
    // While it cannot be seen, a stray tap must not skip the picture.
    button.SetInteractable(false);
    Background->SetAlpha(0);

    // Every insert has an absolute time, so the order of these calls does not set the order of the
    // show.
    const Sequence entrance(*this);
    entrance
        .InsertCallback(EnterAtSeconds,
                        [] { AudioManager::Instance().PlayAudio(ResPath::Audio::LevelComplete); })
        .Insert(EnterAtSeconds, TweenAlpha(*Background, 1, BackgroundFadeSeconds))
        .InsertCallback(TitleAtSeconds, [this] { CompleteAnimator->Play("Open"); })
        .InsertCallback(TitleAtSeconds, [this] { salute_->SetActive(true); })
        .InsertCallback(ButtonAtSeconds, [&button] { button.SetInteractable(true); });
    InsertPop(entrance, EnterAtSeconds, *LevelScreenShot, FramePop);
    InsertPop(entrance, InfoAtSeconds, *InfoContainer, RowPop);
    InsertPop(entrance, DescAtSeconds, *DescContainer, RowPop);
    // The button's canvas group is faded in like the rows. It takes taps from the start of its
    // pop, not from the end.
    InsertPop(entrance, ButtonAtSeconds, button, RowPop);
}

void SuccessPanel::OnNextLevelBtnClicked() {
    // Only the first click counts; a second one during the delay would otherwise load another
    // level.
    if (std::exchange(nextLevelRequested_, true)) return;
    NextLevelBtn->SetEnable(false);
    const bool shown = AdController::ShowInterAd(AdPlacement::LevelEnd);
    // The unscaled clock keeps a slowed or stopped game time from holding up the change. Without
    // an interstitial the delay is zero.
    DelayedCall(*this, shown ? AfterInterstitialSeconds : 0, Clock::Unscaled, [this] { GoToNextLevel(); });
}

void SuccessPanel::GoToNextLevel() {
    // The board goes back first, so that the level loads with it under its own parent and not
    // inside a popup about to close.
    EnsureBoardRestoredBeforeNextLevelLoad();
    if (LevelManager* level = LevelManager::Instance()) level->LoadNextLevel();
    CloseSelf();
}

// Static, so a caller needs no panel at hand; it does nothing when no settlement is active.
void SuccessPanel::EnsureBoardRestoredBeforeNextLevelLoad() {
    if (s_activeSettlementPanel) s_activeSettlementPanel->ReturnBoard();
}

// The sequence is killed before the restore, or it would go on moving a board that is already back
// in its place. Leaving by the button comes here more than once; the later calls find no borrowed
// board.
void SuccessPanel::ReturnBoard() {
    boardAnimation_.Kill();
    preview_.RestoreBoardToOriginalHierarchy();
}

void SuccessPanel::OnCloseOver() {
    ReturnBoard();
    _settlementUiInitialized = false;
    _onShowPresentationStarted = false;
    // The check keeps a panel that closes late from clearing the handle of a newer one.
    if (s_activeSettlementPanel == this) s_activeSettlementPanel = nullptr;
    LevelManager* level = LevelManager::Instance();
    // The exchange comes first in the condition, so the board is forgotten even without a level
    // manager. The level is told only if there was a board, and after `ReturnBoard` has put it
    // back.
    if (std::exchange(_hiddenBoardSource, nullptr) && level) level->RestoreBoardAfterSettlement();
}

void SuccessPanel::OnDestroy() {
    // The listener is bound to this object, so it must go before the object does.
    EventCenter::RemoveListener(EventType::LevelSuccess, Delegate(*this, &SuccessPanel::InitUI));
    ReturnBoard();
}

}  // namespace brightmere
