/*
 * Drives the running app with a simulated player and checks the privacy, settings and rating
 * dialogs by their effects: stored settings, open popups, reported events, played sounds and
 * opened URLs. Taking an event's values also removes them, so an expectation covers what was
 * reported since that event was last taken. Scene objects and raw input count y in one direction
 * and the player's taps in the other, and drive::FlipScreenY converts between the two. Many
 * buttons are pressed twice in quick succession, to tell those that act on each press from those
 * that must act once.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/data/status_module.h"
#include "framework/ui/text_link.h"
#include "framework/ui/ui_manager.h"
#include "sdk/core/privacy_manager.h"
#include "sdk/core/rate_review_manager.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using sdk::PrivacyManager;
using sdk::RateReviewManager;

// In tap coordinates. The spot lies outside the privacy dialog and the home settings alike, which
// answer a tap there differently.
constexpr Vec2 BesideTheDialog{20, 1800};

class DialogsTest : public PlayTest {
public:
    // Both taps aim at the place found in one snapshot, taken before the first. If the first tap
    // closes the dialog, the second still lands where the button was, on whatever is there by
    // then. The closing wait lets the effects of both play out before the caller checks them.
    void DoubleTap(std::string_view button) {
        const auto state = AwaitButton(button);
        player->Tap(FindButton(state, button)->at);
        player->Tap(FindButton(state, button)->at);
        player->Wait(0.5);
    }

    /// Opens it over the home screen, and gives the place of each star.
    std::vector<Vec2> OpenRating() {
        // The places are returned already flipped, ready for player->Tap. Index 0 is the first
        // star, so index 1 is rated as 2.
        StartAtHome();
        RateReviewManager::ShowRateFlow();
        player->Wait(0.5);
        std::vector<Vec2> stars;
        for (const SceneObject& star : Popup().Find("Content/Stars")->Children())
            stars.push_back(drive::FlipScreenY(star.ScreenCenter()));
        return stars;
    }

    // Needs an open popup, since the result of GetLastOpenUI is dereferenced unchecked.
    static SceneObject& Popup() { return UIManager::Instance().GetLastOpenUI()->GetObject(); }
    const std::vector<std::string>& OpenedUrls() { return player->GetHost().openedUrls; }
};

TEST_F(DialogsTest, ThePrivacyDialogOpensItsLinksAndYieldsOnlyToItsButton) {
    Start();
    AwaitButton("PrivacyDialog.MainButton");

    const Text& notice = *Popup().GetComponentInChildren<TextLink>()->PrivacyText;
    for (const std::string link : {"terms", "privacy"}) {
        // Looks for the link by stepping down the text 10 units at a time, from 150 above its
        // centre, probing both the centre column and a column 60 to the right. The bound on y ends
        // the search when the link is nowhere, and the URL check below then fails. The tap goes 10
        // lower than the hit, to land inside the line and not on its upper edge.
        Vec2 at = notice.GetObject().ScreenCenter() + Vec2{0, 150};
        while (at.y > 0 && notice.LinkAt(at) != link && notice.LinkAt(at + Vec2{60, 0}) != link) at.y -= 10;
        player->Tap(drive::FlipScreenY(at + Vec2{60, -10}));
    }
    EXPECT_THAT(OpenedUrls(),
                ElementsAre(PrivacyManager::TermsOfServiceUrl(), PrivacyManager::PrivacyPolicyUrl()));

    // Unlike the home settings, this dialog must survive a tap outside it, and such a tap must not
    // count as consent.
    player->Tap(BesideTheDialog);
    player->Wait(1);
    EXPECT_THAT(State().popups, ElementsAre("PrivacyDialog"));
    EXPECT_FALSE(PrivacyManager::IsPrivacyObtained());

    DoubleTap("PrivacyDialog.MainButton");
    EXPECT_TRUE(PrivacyManager::IsPrivacyObtained());
    player->Wait(5);
    // An exact match, so a second press that started the loading again would show up as a repeated
    // step.
    EXPECT_THAT(TakeEventValues("Loading", "loading_step_id"), UnorderedElementsAre(1, 2, 3));
}

TEST_F(DialogsTest, EachSwitchFlipsItsOwnSettingOnEveryPressOfADoubleTap) {
    struct Switch {
        const char* button;
        bool (*state)();
        const char* row;
        const char* event;
        const char* parameter;
    };
    StartAtLevel(3);
    Click("GamePanel.SettingBtn");
    // The in-game dialog leaves its switches off, so the home dialog's presses turn them on first.
    for (const auto& [dialog, inGame] : {std::pair{"GameSettingDialog", 1}, {"SettingDialog", 0}}) {
        SCOPED_TRACE(dialog);
        if (!inGame) {
            Click("GameSettingDialog.HomeBtn");
            Click("HomePanel.SettingsBtn");
        }
        for (const Switch& each : std::initializer_list<Switch>{
                 {"SoundButton", StatusModule::MusicState, "Music", "setting_music", "is_music"},
                 {"AudioButton", StatusModule::SoundState, "Effects", "setting_sound", "is_sound"},
                 {"VibrateButton", StatusModule::VibrateState, "Vibration", "setting_vibration",
                  "is_vibration"}}) {
            SCOPED_TRACE(each.button);
            const std::string button = std::string(dialog) + "." + each.button;
            SceneObject& row = *Popup().Find("Content")->Find(each.row);
            // Read before any press. The double tap must come back to this value and the single
            // click must end on its opposite.
            const bool was = each.state();
            // A click is heard while the effects are on, so the effects switch is heard on one press of two.
            const long clicks = each.state == StatusModule::SoundState ? 1
                                : StatusModule::SoundState()           ? 2
                                                                       : 0;
            // Drops the sounds of earlier presses, so that the count below belongs to this double
            // tap alone.
            player->GetHost().audio->ClearPlayed();
            DoubleTap(button);
            EXPECT_EQ(each.state(), was);
            EXPECT_EQ(std::ranges::count(player->GetHost().audio->Played(), "sfx_Click"), clicks);
            // Two presses report two events, each with the value it has just set. Taking them here
            // leaves just the single click's event for the is_in_game check below.
            EXPECT_THAT(TakeEventValues(each.event, each.parameter), ElementsAre(!was, was));

            Click(button);
            EXPECT_EQ(each.state(), !was);
            // On and Off are separate objects in the row, and exactly one of them may be active.
            EXPECT_EQ(row.Find("On")->ActiveSelf(), !was);
            EXPECT_EQ(row.Find("Off")->ActiveSelf(), was);
            EXPECT_THAT(TakeEventValues(each.event, "is_in_game"), ElementsAre(inGame));
        }
    }
}

TEST_F(DialogsTest, TheHomeSettingsLeadOutsideAndReportOnlyTheCloseButton) {
    StartAtHome();
    Click("HomePanel.SettingsBtn");
    EXPECT_FALSE(FindButton(State(), "SettingDialog.DebugButton"));
    // The page buttons are plain ones, and act on each press; the mail button ignores the second.
    for (const auto* button : {"TermsOfServiceButton", "PrivacyPolicyButton", "ContactUsButton"})
        DoubleTap(std::string("SettingDialog.") + button);
    EXPECT_THAT(OpenedUrls(),
                ElementsAre(PrivacyManager::TermsOfServiceUrl(), PrivacyManager::TermsOfServiceUrl(),
                            PrivacyManager::PrivacyPolicyUrl(), PrivacyManager::PrivacyPolicyUrl(),
                            StartsWith("mailto:")));

    // A tap outside closes this dialog but reports nothing, which the click_set check at the end
    // relies on.
    player->Tap(BesideTheDialog);
    EXPECT_THAT(State().popups, IsEmpty());
    Click("HomePanel.SettingsBtn");
    DoubleTap("SettingDialog.CloseButton");
    // The dialog was opened twice, giving 0 and 0, and closed once by its button, giving 1. The
    // second tap on the closing button adds nothing.
    EXPECT_THAT(TakeEventValues("click_set", "type"), ElementsAre(0, 0, 1));
}

TEST_F(DialogsTest, TheGameSettingsPauseReplayAndGoHome) {
    StartAtLevel(3);
    // Makes a move first, so that finding 0 moves after the replay proves that the board was
    // reset.
    drive::Solve(*player, 1);
    // The second tap lands beside the opening dialog.
    DoubleTap("GamePanel.SettingBtn");
    EXPECT_EQ(State().stage, "GamePauseState");
    Click("GameSettingDialog.SoundButton");
    EXPECT_THAT(TakeEventValues("setting_music", "is_in_game"), ElementsAre(1));

    DoubleTap("GameSettingDialog.ReplayBtn");
    EXPECT_EQ(State().stage, "GamePlayState");
    EXPECT_THAT(State().popups, IsEmpty());
    EXPECT_EQ(State().board->moves, 0);
    // The first entry into the level reports 1 and the replay reports 3. A replay run twice by the
    // double tap would add another 3.
    EXPECT_THAT(TakeEventValues("Level_Start", "enter_way"), ElementsAre(1, 3));

    Click("GamePanel.SettingBtn");
    DoubleTap("GameSettingDialog.HomeBtn");
    EXPECT_EQ(State().procedure, "HomeProcedure");
    // Both leaving by replay and leaving for home end the attempt as not passed, once each.
    EXPECT_THAT(TakeEventValues("Level_End", "pass"), ElementsAre(0, 0));
    EXPECT_THAT(TakeEventValues("click_set", "type"), ElementsAre(0, 0));
}

// Tells a resumed track from a restarted one, by the playback time of the audio source and by the
// number of starts the host has recorded.
class MusicSwitchTest : public DialogsTest {
public:
    static const AudioSource& Music() {
        return *AudioManager::Instance().GetObject().GetComponent<AudioSource>();
    }
    // Counts starts of the track since the app began. Resuming a paused track must not add to it.
    auto Starts() { return std::ranges::count(player->GetHost().audio->Played(), "sfx_BGM_InGame"); }
};

TEST_F(MusicSwitchTest, OfALevelPausesTheTrackAndResumesIt) {
    StartAtLevel(3);
    const AudioSource& music = Music();
    // Lets the track get well past its beginning, so that a restart from zero could not pass for a
    // resume.
    player->Wait(2);
    Click("GamePanel.SettingBtn");
    Click("GameSettingDialog.SoundButton");
    EXPECT_FALSE(music.IsPlaying());
    const float pausedAt = music.PlaybackTime();

    player->Wait(1);
    Click("GameSettingDialog.SoundButton");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(music.PlaybackTime(), pausedAt);
    EXPECT_EQ(Starts(), 1);
    EXPECT_THAT(TakeEventValues("setting_music", "is_music"), ElementsAre(0, 1));
}

TEST_F(MusicSwitchTest, OfALevelThatBeganInSilenceStartsTheTrack) {
    // With music stored as off there is no paused track to resume, so the switch has to start one
    // itself.
    StartAtLevel(3, {{"MusicState", "0"}});
    Click("GamePanel.SettingBtn");
    Click("GameSettingDialog.SoundButton");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Starts(), 1);
}

TEST_F(DialogsTest, AFingerSlidesOverTheStarsAndALowRatingOpensNothing) {
    const std::vector<Vec2> stars = OpenRating();
    EXPECT_FALSE(FindButton(State(), "RateDialog.m_SubmitBtn"));
    // The finger goes down on the fourth star and slides to the second before it lifts, so the
    // rating is 2: the last star touched counts, not the first.
    player->Down(0, stars.at(3));
    player->Move(0, stars.at(1));
    player->Up(0);
    DoubleTap("RateDialog.m_SubmitBtn");

    EXPECT_THAT(TakeEventValues("rate_submit", "star_id"), ElementsAre(2));
    EXPECT_THAT(TakeEvents("rate_show"), SizeIs(1));
    EXPECT_THAT(TakeEvents("rate_close"), SizeIs(1));
    EXPECT_EQ(Preferences::GetInt(RateReviewManager::HasRated), 1);
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(DialogsTest, FiveStarsSurviveAPassingMouseAndOpenTheStore) {
    const std::vector<Vec2> stars = OpenRating();
    InputState& input = Engine::Current().GetInput();
    // The stars are in tap coordinates and raw mouse input is not, so the place is flipped back.
    input.MouseMove(drive::FlipScreenY(stars.at(4)));
    player->RunFrames();
    // Press and release come within one frame, and the click must still be noticed.
    input.MouseButton(true);
    input.MouseButton(false);
    player->RunFrames(2);
    // No button is held now, so passing over the third star must leave the rating at 5.
    input.MouseMove(drive::FlipScreenY(stars.at(2)));
    player->RunFrames();
    Click("RateDialog.m_SubmitBtn");

    EXPECT_THAT(TakeEventValues("rate_submit", "star_id"), ElementsAre(5));
    EXPECT_THAT(OpenedUrls(), ElementsAre(Not(StartsWith("mailto:"))));
}

TEST_F(DialogsTest, ClosingTheRatingIsASkipEvenWithStarsLit) {
    const std::vector<Vec2> stars = OpenRating();
    player->Tap(stars.at(2));
    DoubleTap("RateDialog.m_CloseBtn");

    EXPECT_THAT(TakeEvents("rate_submit"), IsEmpty());
    EXPECT_THAT(TakeEvents("rate_close"), SizeIs(1));
    // A skip is counted and its level remembered, but the player is not marked as having rated,
    // even though three stars were lit.
    EXPECT_EQ(Preferences::GetInt(RateReviewManager::HasRated), 0);
    EXPECT_EQ(Preferences::GetInt(RateReviewManager::RateCount), 1);
    EXPECT_EQ(Preferences::GetInt(RateReviewManager::LastRateLevel), 3);
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(DialogsTest, QuittingUnderTheRatingIsASkipToo) {
    // The earlier run ends with the dialog still open and unanswered. By the time the next run has
    // started, that must be stored as one skip.
    InEarlierRun([&] { OpenRating(); });
    Start();
    EXPECT_EQ(Preferences::GetInt(RateReviewManager::RateCount), 1);
}

}  // namespace
}  // namespace brightmere::testing
