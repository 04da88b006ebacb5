/*
 * Connects the two buttons, writes the level number and lets the level button grow into view.
 * Pressing that button locks the panel, records how the level is being entered and changes to
 * GameProcedure. The entrance waits for the splash screen to fade unless the player has just come
 * from a level.
 */
#include "flow/screens/home_panel.h"

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "flow/procedures/game_procedure.h"
#include "flow/screens/splash_panel.h"
#include "framework/core/procedure_manager.h"
#include "framework/data/data_manager.h"
#include "framework/text/l10n.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/ui_manager.h"
#include "game/data/const.h"
#include "game/progress/level_analytics_session.h"

namespace brightmere {
namespace {

Handle<HomePanel> instance;

// After a start of the app the previous node is LoadingProcedure, so this is false.
bool ComesFromLevel() {
    return ProcedureManager::Instance().GameStateMachine().PreviousNode() == TypeName(typeid(GameProcedure));
}

}  // namespace

HomePanel* HomePanel::Instance() {
    return instance.Get();
}

void HomePanel::BindFields(Fields& fields) {
    // Required, because OnStart uses all three without testing them.
    fields.Required("NextLevelBtn", NextLevelBtn);
    fields.Required("SettingsBtn", SettingsBtn);
    fields.Required("LevelText", LevelText);
    fields("enterAnimDurationFrames", enterAnimDurationFrames);
    fields("levelBtnEnterOvershoot", levelBtnEnterOvershoot);
}

void HomePanel::OnCreate() {
    instance = this;
}

void HomePanel::OnStart() {
    NextLevelBtn->AddListener([this] { OnNextLevelBtnClicked(); });
    SettingsBtn->AddListener(OnSettingsBtnClicked);
    // Read once, so a level number that changes while the panel is up does not show.
    LevelText->SetText(L10n::Format("k_home_level_format", DataManager::LevelId()));
    PlayEnterAnimation();
}

void HomePanel::OnNextLevelBtnClicked() {
    // The screen lingers over the next one for a moment.
    GetObject().GetOrAddComponent<CanvasGroup>().SetInteractable(false);
    // Recorded before the change of procedure, so that it is in place when the level starts.
    LevelAnalyticsSession::SetPendingEnterWay(EnterWay::LoadOrHome);
    ProcedureManager::Instance().ChangeState<GameProcedure>();
}

void HomePanel::OnSettingsBtnClicked() {
    UIManager::Instance().ShowUI(UIData::SettingDialog);
}

void HomePanel::PlayEnterAnimation() {
    _enterSequence.Kill();
    SceneObject& button = NextLevelBtn->GetObject();
    // A scale of zero would make the tween run from 0 to 0 and leave the button invisible, so 1 is
    // used instead. Any other scale, say 1.2, is kept as the goal.
    const Vec2 restScale = Approximately(Length(button.LocalScale()), 0) ? Vec2::All(1) : button.LocalScale();
    // Hidden right away, since the sequence may be delayed and the button would otherwise show at
    // full size until it starts.
    button.SetLocalScale(0);

    _enterSequence = Sequence(*this);
    _enterSequence
        .Append(TweenScale(button, restScale, enterAnimDurationFrames * Const::FrameTime)
                    .SetEase(Ease::OutBack, levelBtnEnterOvershoot))
        .SetDelay(ComesFromLevel() ? 0 : SplashPanel::FadeOutSeconds);
}

}  // namespace brightmere
