/*
 * Plays the game from its launch and checks what the player meets first: the loading bar, the
 * privacy dialog, the home screen and the toast for failed saves. Each test starts the player with
 * chosen saved preferences, lets frames pass through it, and then compares what State() reports. A
 * state held in a variable is a snapshot that does not follow later frames, so the tests take a
 * new one after time has passed.
 */
#include "engine/assets/asset_system.h"
#include "engine/platform/preferences.h"
#include "flow/screens/home_panel.h"
#include "flow/screens/splash_panel.h"
#include "framework/text/l10n.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

using drive::GameState;
using StartUpTest = PlayTest;

constexpr double Frame = 1.0 / 60;

TEST_F(StartUpTest, AFreshInstallClimbsToAFullBarAsksOnceAndEntersLevelOneWithoutACurtain) {
    Start();
    std::vector<int> percents;
    // The first state is default-made and has no popups, so the body runs at least once and
    // percents.back() below has an element to read. The bound of 600 frames ends the loop when no
    // dialog ever opens.
    for (GameState state; state.popups.empty() && percents.size() < 600; state = State()) {
        player->RunFrames();
        // std::size counts the literal's closing null, so it gives 8 and the cut drops the word
        // and the one character after it. std::stoi then reads up to the first non-digit.
        percents.push_back(std::stoi(State().texts.front().substr(std::size("Loading"))));
    }
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_GT(percents.size(), 100U);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_THAT(State().popups, ElementsAre("PrivacyDialog"));
    EXPECT_THAT(TakeEventValues("Loading", "loading_step_id"), Not(Contains(3)));

    player->Wait(1);
    player->Tap(FindButton(State(), "PrivacyDialog.MainButton")->at);
    player->Wait(30 * Frame);
    EXPECT_EQ(State().procedure, "LoadingProcedure");
    player->Wait(4 * Frame);
    EXPECT_EQ(State().procedure, "GameProcedure");
    EXPECT_THAT(State().popups, IsEmpty());
    player->Wait(0.2);
    EXPECT_EQ(SplashPanel::Instance(), nullptr);
    EXPECT_THAT(TakeEventValues("Loading", "loading_step_id"), Contains(3));
}

TEST_F(StartUpTest, AReturningPlayerComesHomeInTheSavedLanguageAndStartsTheLevelOnce) {
    Start({{"LastLevelIndex", 4},
           {"zolt_privacy_policy_shown", 1},
           {"DebugLanguageName", "French"},
           {"DebugLanguageCode", "fr"}});
    Await("home", [](const GameState& state) { return state.procedure == "HomeProcedure"; });
    player->Wait(1);
    const GameState home = State();
    EXPECT_THAT(home.texts, ElementsAre("Niveau 4"));

    // The home screen is still there for the second and third tap.
    for (const auto* button : {"HomePanel.NextLevelBtn", "HomePanel.NextLevelBtn", "HomePanel.SettingsBtn"})
        player->Tap(FindButton(home, button)->at);
    EXPECT_THAT(State().popups, ElementsAre("LoadPanel"));
    EnterGame();
    EXPECT_THAT(TakeEventValues("Level_Start", "enter_way"), ElementsAre(1));
}

TEST_F(StartUpTest, ThePlayButtonWaitsForTheSplashToFadeButNotForALevel) {
    // Counted from the frame that made the home screen.
    const auto framesUntilPopIn = [&] {
        while (!HomePanel::Instance()) player->RunFrames();
        int frames = 0;
        // The button keeps a scale of 0 until its pop-in begins. The cap of 60 frames makes a
        // button that stays hidden fail the expectation instead of hanging the test.
        for (; HomePanel::Instance()->GetObject().Find("Play")->LocalScale().x == 0 && frames < 60; ++frames)
            player->RunFrames();
        return frames;
    };
    Start({{"LastLevelIndex", 4}, {"zolt_privacy_policy_shown", 1}});
    EXPECT_NEAR(framesUntilPopIn(), 8, 1);

    EnterGame();
    Click("GamePanel.SettingBtn");
    player->Tap(FindButton(AwaitButton("GameSettingDialog.HomeBtn"), "GameSettingDialog.HomeBtn")->at);
    // The tap's own frames have passed.
    EXPECT_EQ(framesUntilPopIn(), 0);
}

TEST_F(StartUpTest, AFailedLoadStepShowsItsReasonInPlaceOfTheBar) {
    Start();
    AssetSystem::SetOverlay({.hides = [](std::string_view address) { return address == "common_tbitem"; }});
    player->Wait(5);
    EXPECT_EQ(State().procedure, "LoadingProcedure");
    // ElementsAre asks for exactly one text, so the bar's own text must be gone as well.
    EXPECT_THAT(State().texts,
                ElementsAre(AllOf(HasSubstr("could not be loaded"), HasSubstr("common_tbitem"))));
}

TEST_F(StartUpTest, FailedSavesAreToldOnceAndOnlyAfterTheSplash) {
    const auto toasts = [] { return std::ranges::count(State().texts, L10n::Get("k_toast_save_failed")); };
    Start({{"LastLevelIndex", 4}, {"zolt_privacy_policy_shown", 1}});
    Preferences::SaveFailed().Raise();
    Preferences::SaveFailed().Raise();
    Await("home", [](const GameState& state) { return state.procedure == "HomeProcedure"; });
    player->Wait(1);
    EXPECT_EQ(toasts(), 1);

    // Long enough for the first toast to vanish, so a count of 0 below means that the new failure
    // raised none.
    player->Wait(10);
    Preferences::SaveFailed().Raise();
    player->Wait(1);
    EXPECT_EQ(toasts(), 0);
}

}  // namespace
}  // namespace brightmere::testing
