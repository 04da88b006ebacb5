/*
 * Runs the three switches that the settings dialogs share. A switch's handler reads the state from
 * StatusModule, stores the opposite and redraws all three from there, so the dialog holds no copy
 * that could differ. The click and the analytics event follow the change. Only the music has a
 * hook, OnMusicSwitched, through which a derived dialog can act on the new state.
 */
#include "flow/dialogs/setting_dialog_base.h"

#include "engine/scene/fields.h"
#include "flow/sdk_glue/analytic_codes.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/vibrate_utils.h"
#include "framework/data/status_module.h"
#include "framework/ui/button_touch_effect.h"
#include "sdk/analytics/analytics_manager.h"

namespace brightmere {
namespace {

// Both go out as the "type" of the same click_set event, and only this value tells an opening from
// a press of the close button.
constexpr int DialogOpened = 0;
constexpr int CloseButtonPressed = 1;

constexpr int SampleVibrationLevel = 6;

// Exactly one of the two objects is active after the call.
void ShowSwitch(bool on, SceneObject& enableObj, SceneObject& disableObj) {
    enableObj.SetActive(on);
    disableObj.SetActive(!on);
}

}  // namespace

void SettingDialogBase::BindFields(Fields& fields) {
    UIBase::BindFields(fields);
    fields.Required("CloseButton", CloseButton);
    fields.Required("AudioButton", AudioButton);
    fields.Required("SoundButton", SoundButton);
    fields.Required("VibrateButton", VibrateButton);
    fields.Required("AudioEnableObj", AudioEnableObj);
    fields.Required("AudioDisableObj", AudioDisableObj);
    fields.Required("SoundEnableObj", SoundEnableObj);
    fields.Required("SoundDisableObj", SoundDisableObj);
    fields.Required("VibrateEnableObj", VibrateEnableObj);
    fields.Required("VibrateDisableObj", VibrateDisableObj);
}

void SettingDialogBase::OnStart() {
    CloseButton->AddListener([this] { OnCloseButtonClicked(); });
    Listen(*SoundButton, [this] { OnSoundButtonClicked(); });
    Listen(*AudioButton, [this] { OnAudioButtonClicked(); });
    Listen(*VibrateButton, [this] { OnVibrateButtonClicked(); });
    ShowSwitches();
    Report(Event::click_set, "type", DialogOpened);
}

void SettingDialogBase::OnCloseButtonClicked() {
    CloseSelf();
    Report(Event::click_set, "type", CloseButtonPressed);
}

void SettingDialogBase::OnSoundButtonClicked() {
    const bool on = !StatusModule::MusicState();
    StatusModule::SetMusicState(on);
    ShowSwitches();
    PlayClick();
    // Called once the new state is stored. The in-game dialog pauses or resumes its track here,
    // and the base does nothing.
    OnMusicSwitched(on);
    Report(Event::setting_music, "is_music", on ? 1 : 0);
}

void SettingDialogBase::OnAudioButtonClicked() {
    const bool on = !StatusModule::SoundState();
    StatusModule::SetSoundState(on);
    ShowSwitches();
    PlayClick();
    Report(Event::setting_sound, "is_sound", on ? 1 : 0);
}

void SettingDialogBase::OnVibrateButtonClicked() {
    const bool on = !StatusModule::VibrateState();
    StatusModule::SetVibrateState(on);
    ShowSwitches();
    // Asked for whichever way the switch went, and after the new state is stored, so that the call
    // comes under the new setting.
    VibrateUtils::Vibrate(SampleVibrationLevel);
    PlayClick();
    Report(Event::setting_vibration, "is_vibration", on ? 1 : 0);
}

void SettingDialogBase::Listen(Button& button, std::function<void()> handler) {
    button.onClick.Subscribe(*this, std::move(handler));
}

void SettingDialogBase::PlayClick() {
    AudioManager::Instance().PlayAudio(ResPath::Audio::Click);
}

void SettingDialogBase::ShowSwitches() const {
    // The crossed names hold here too: the Sound objects show the music state, and the Audio
    // objects that of the sound effects. Pairing them by name would make each button light the
    // other's picture.
    ShowSwitch(StatusModule::MusicState(), *SoundEnableObj, *SoundDisableObj);
    ShowSwitch(StatusModule::SoundState(), *AudioEnableObj, *AudioDisableObj);
    ShowSwitch(StatusModule::VibrateState(), *VibrateEnableObj, *VibrateDisableObj);
}

void SettingDialogBase::Report(std::string_view event, std::string_view parameter, int value) const {
    // The dialog's kind goes with each event. Music turned on during a level sends is_music 1 and
    // is_in_game 1, and from the home screen is_music 1 and is_in_game 0.
    sdk::AnalyticsManager::SendEvent(event,
                                     {{std::string(parameter), value}, {"is_in_game", inGame_ ? 1 : 0}});
}

}  // namespace brightmere
