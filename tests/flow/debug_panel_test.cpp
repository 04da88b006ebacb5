/*
 * Drives the debug panel as a player would, pressing its buttons and typing into its fields, and
 * compares the toasts and labels on screen with what the game then holds. Apply types into a field
 * and goes on to Press, which waits, clicks and returns the texts. Presses within a test build on
 * each other, so their order matters. The language preference at the end is tested without the
 * game.
 */
#include <limits>

#include "engine/platform/preferences.h"
#include "flow/debug/debug_language_preference.h"
#include "flow/guides/guide_flags.h"
#include "framework/data/data_manager.h"
#include "game/boosters/item_manager.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

class DebugPanelTest : public PlayTest {
public:
    DebugPanelTest() { options.appVersion = "1.0.1"; }

    void OpenOverLevel() {
        StartAtLevel(3);
        Click("GamePanel.DebugBtn");
    }

    /// Gives the texts on screen, once the toasts of earlier presses are gone.
    std::vector<std::string> Press(const std::string& button) {
        player->Wait(1);
        Click("DebugPanel." + button);
        return State().texts;
    }

    std::vector<std::string> Apply(const std::string& input, std::string text, const std::string& button) {
        Click("DebugPanel." + input);
        player->EnterText(std::move(text));
        return Press(button);
    }
};

TEST_F(DebugPanelTest, TypedNumbersAreTakenAsTheyAreWithinTheirLeastOrRefused) {
    struct Field {
        std::string input;
        std::string button;
        std::string refusal;
        /// What is typed, and the toast for it.
        std::vector<std::pair<std::string, std::string>> taken;
        std::vector<std::string> refused;
    };
    // Numbers below the least are raised to it for the two frame counts, 0 and 0.01, while moves
    // and times refuse negatives. 1e30 still fits a float; 1e39 and 1e99 do not and are refused. A
    // time of 1:75 is 60 + 75 seconds, so 02:15. The level field lists no accepted values here
    // because taking one changes the level; they follow after the loop.
    const std::vector<Field> fields{
        {"levelIdInput",
         "jumpLevelButton",
         "Invalid level id",
         {},
         {"", "0", "-3", "4.5", "99999999999", "2147483648"}},
        // The last value taken is the one the game starts with, so that no later play moves differently.
        {"delayInput",
         "delayButton",
         "DelayFrames: invalid",
         {{" +1.5 ", "DelayFrames = 1.5"},
          {"-5", "DelayFrames = 0"},
          {"1000", "DelayFrames = 1000"},
          {"1e30", "DelayFrames = 1E+30"},
          {"3", "DelayFrames = 3"}},
         {"1,5", "nan", "inf", "1e99", "+-1"}},
        {"moveInput",
         "moveButton",
         "MoveFrames: invalid",
         {{"0", "MoveFrames = 0.01"},
          {"-2", "MoveFrames = 0.01"},
          {"1000", "MoveFrames = 1000"},
          {"10", "MoveFrames = 10"}},
         {" ", "1e39"}},
        {"settlementMovesInput",
         "applySettlementMovesButton",
         "Moves: invalid",
         {{"0", "Moves = 0"}, {"1000000", "Moves = 1000000"}, {"2147483647", "Moves = 2147483647"}},
         {"-1", "七", "2147483648"}},
        {"settlementTimeInput",
         "applySettlementTimeButton",
         "Time: use mm:ss or seconds",
         {{"90", "Time = 01:30"},
          {"1:75", "Time = 02:15"},
          {"1000000:0", "Time = 1000000:00"},
          {"600000", "Time = 10000:00"}},
         {"", "-1", "-1:5", "1:-5", "1:2:3", ":", "nan", "1e39", "2147483648:0"}},
    };
    OpenOverLevel();
    for (const Field& field : fields) {
        for (const auto& [text, toast] : field.taken) {
            const std::vector<std::string> texts = Apply(field.input, text, field.button);
            EXPECT_THAT(texts, Contains(toast)) << text;
            // The field, filled again, writes the number as the toast does.
            EXPECT_THAT(texts, Contains(toast.substr(toast.find("= ") + 2))) << text;
        }
        for (const std::string& text : field.refused)
            EXPECT_THAT(Apply(field.input, text, field.button), Contains(field.refusal)) << text;
    }
    // None of the refused level ids may have moved the game from the level it was opened at.
    EXPECT_EQ(State().level, 3);

    // The largest int is accepted as a level, while one more was refused above.
    for (const int level : {4, 1'000'000, std::numeric_limits<int>::max()}) {
        Apply("levelIdInput", std::to_string(level), "jumpLevelButton");
        EXPECT_EQ(State().level, level);
        EXPECT_EQ(LevelManager::Instance()->currentLevelIndex, level);
    }
    // Neither the next-level button nor a win counts past the last level number.
    Press("nextLevelButton");
    EXPECT_EQ(State().level, std::numeric_limits<int>::max());
    Press("completeLevelButton");
    AwaitPopup("SuccessPanel");
    EXPECT_EQ(State().level, std::numeric_limits<int>::max());
}

TEST_F(DebugPanelTest, ButtonsAnswerAndKeepTheirLabelsTrue) {
    // Each press starts from the state the one before left. The jewel priority goes from 1 to 2
    // and round to 0, and the tray grows from two rows to five, where its label offers the way
    // back to two.
    const std::vector<std::pair<std::string, std::vector<std::string>>> presses{
        {"loadPanelToggleButton", {"LoadScene transition: OFF", "LoadScene: False"}},
        {"magnetBulkToggleButton", {"Magnet swap: 50/use", "Magnet x50: True"}},
        {"jewelPriorityToggleButton", {"JewelPriority: Group 1", "JewelPriority G1"}},
        {"jewelPriorityToggleButton", {"JewelPriority G2"}},
        {"jewelPriorityToggleButton", {"JewelPriority G0"}},
        {"levelGroupToggleButton", {"Level Group: B", "Level Group: B", "JewelPriority G0"}},
        {"languageCycleButton", {"Next launch: Japanese", "Current language: Japanese"}},
        {"toggleSettingItemButton", {"Set/Item: hidden", "Show Set/Item"}},
        {"addBufferRowButton", {"Buffer tray: 3/5 rows", "Add Buff Row 3/5"}},
        {"addBufferRowButton", {"Add Buff Row 4/5"}},
        {"addBufferRowButton", {"Buff Row 5→2"}},
        {"unlockAllBufferButton", {"Buffer unlocked"}},
        {"addItemsButton", {"Props +10"}},
    };
    OpenOverLevel();
    // Texts are matched one to one, so naming "Level Group: B" twice demands both the toast and
    // the button's label.
    for (const auto& [button, texts] : presses) EXPECT_THAT(Press(button), IsSupersetOf(texts));
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Magnet), 10);

    Press("nextLevelButton");
    EXPECT_EQ(State().level, 4);
    Press("completeLevelButton");
    AwaitPopup("SuccessPanel");
    // The win panel is the only popup left, so the debug panel has closed.
    EXPECT_THAT(State().popups, SizeIs(1));
}

TEST_F(DebugPanelTest, PressesThatItTakesDoNotReachTheWandUnderIt) {
    constexpr ItemType Wand = ItemType::MagicWand;
    // With the reward already claimed and two wands in stock, the button can start aiming straight
    // away.
    StartAtLevel(ItemManager::MAGIC_WAND_LEVEL, {{BoosterUnlockPersistence::RewardClaimedKey(Wand), 1},
                                                 {std::string(DataManager::GetBoosterPrefsKey(Wand)), 2}});
    Click("ItemButton.MagicWand");
    Click("GamePanel.DebugBtn");
    // Taken once, with the wand aimed and the panel open, so the spots below are those of this
    // moment. The lambda dereferences what FindButton returns, so the names must be on screen.
    const drive::GameState aiming = State();
    const auto at = [&](std::string_view name) { return FindButton(aiming, name)->at; };
    // The panel's body between two of its rows, and one of its buttons; both over the frame.
    const Vec2 body = (at("DebugPanel.delayInput") + at("DebugPanel.moveInput")) / 2;
    const Vec2 button = at("DebugPanel.completeLevelButton");
    const SceneObject& frame = *GameController::Instance()->MagicWandFrame();
    // Unless both spots lie over the wand's frame, the taps could not reach it anyway and the test
    // would prove nothing. The driver counts y from the other edge than the scene does, hence the
    // flip.
    for (const Vec2 spot : {body, button}) ASSERT_TRUE(frame.ContainsScreenPoint(drive::FlipScreenY(spot)));

    player->Tap(body);
    player->Wait(1);
    EXPECT_EQ(State().board->completedJewels, 0);
    EXPECT_TRUE(State().wand) << "the wand is still being aimed";
    Press("completeLevelButton");
    AwaitPopup("SuccessPanel");
    // The level was won through the panel's button, not by the wand, so the guide for using it
    // must not count as completed either.
    EXPECT_THAT(GuideIds(), ElementsAre(10, 11)) << "the wand was never applied";
    EXPECT_FALSE(BoosterUnlockPersistence::HasCompletedUseTutorial(Wand));
}

TEST_F(DebugPanelTest, WithoutALevelItsLevelButtonsDoNoHarm) {
    StartAtHome();
    Click("HomePanel.SettingsBtn");
    Click("SettingDialog.DebugButton");
    // These act on a running level, and there is none behind the home screen. Afterwards the same
    // two popups must be open and the level unchanged.
    for (const auto* button : {"prevLevelButton", "completeLevelButton", "addItemsButton",
                               "addBufferRowButton", "unlockAllBufferButton", "levelGroupToggleButton"})
        Press(button);
    EXPECT_THAT(Press("toggleSettingItemButton"), Contains("GamePanel unavailable"));
    EXPECT_THAT(State().popups, ElementsAre("DebugPanel", "SettingDialog"));
    EXPECT_EQ(State().level, 3);
    player->Wait(10);
    EXPECT_THAT(Press("maxMediationDebuggerButton"), Contains("Mediation debugger"));
}

using DebugLanguageTest = EngineTest;

TEST_F(DebugLanguageTest, AMismatchedPairIsNoChoiceAndTheCycleComesRound) {
    // Name and code are stored apart, and only a pair that belongs together counts as a choice.
    Preferences::SetString("DebugLanguageName", "German");
    Preferences::SetString("DebugLanguageCode", "fr");
    EXPECT_FALSE(DebugLanguagePreference::HasSavedLanguage());

    // With nothing chosen the cycle begins at Japanese, and the eighth step arrives at English.
    // Each step also saves its language, so a valid choice exists at the end.
    for (const auto* code : {"ja", "ko", "de", "fr", "es", "it", "pt", "en"})
        EXPECT_EQ(DebugLanguagePreference::Cycle().Code, code);
    EXPECT_TRUE(DebugLanguagePreference::HasSavedLanguage());
}

}  // namespace
}  // namespace brightmere::testing
