// One player's first days, from the fresh install to the last booster.
#include "engine/platform/preferences.h"
#include "framework/data/data_manager.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using drive::GameState;

// Lists the colours cell by cell, tray included, so two lists are equal only if each jewel is in
// the same place. Throws when no board is on screen.
std::vector<int> JewelsOnScreen() {
    std::vector<int> jewels;
    const drive::BoardState board = drive::ReadBoardState().value();
    for (const drive::CellState& cell : board.cells) jewels.push_back(cell.jewel);
    return jewels;
}

// The chapters of the test build on each other: each starts where the one before left the game,
// and event checks see what has come in since that name was last taken.
class WholeGameTest : public PlayTest {
public:
    // Stops as soon as the level is reached and leaves its popup open for the caller. Does nothing
    // if the player is already there.
    void WinUpTo(int level) {
        while (State().level < level) {
            WinLevel();
            GoToNextLevel();
        }
    }

    // The count changes only after the icons have landed, so it is checked shortly after the click
    // and again two seconds later. One event covers both boosters, and its id is the enum value
    // plus one.
    void Claim(ItemType booster, std::string_view button) {
        AwaitPopup("BoosterUnlockDialog");
        Click(button);
        EXPECT_EQ(DataManager::GetBoosterCount(booster), 0) << "the icons are still in the air";
        player->Wait(2);
        EXPECT_EQ(DataManager::GetBoosterCount(booster), 2);
        EXPECT_THAT(TakeEventValues("Item_Get", "item_id"), ElementsAre(static_cast<int>(booster) + 1));
    }

    void LearnTheFirstTwoLevels() {
        // Has to come before EnterGame, which would tap the dialog away unseen.
        AwaitPopup("PrivacyDialog");
        EnterGame();
        EXPECT_THAT(TakeEventValues("Loading", "loading_step_id"), UnorderedElementsAre(1, 2, 3));
        for (int step = 1; step <= 6; ++step) TapHand();
        WinLevel();
        EXPECT_THAT(GuideIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

        GoToNextLevel();
        const Vec2 middle = State().hand.value();
        // While the zoom guide waits, even the solver's own next tap must not pick up a jewel.
        player->Tap(drive::NextTap(*State().board).value());
        EXPECT_THAT(State().board->cells, Each(Field(&drive::CellState::selected, false)));
        EXPECT_FALSE(CanClick(State(), "GamePanel.SettingBtn"));
        // The fingers start 120 apart, and the second moves out until they are 200 apart, which is
        // enough to count as the zoom.
        player->Down(0, middle - Vec2{60, 0});
        player->Down(1, middle + Vec2{60, 0});
        for (const float reach : {80, 100, 120, 140}) player->Move(1, middle + Vec2{reach, 0});
        player->Up(1);
        player->Up(0);
        EXPECT_THAT(GuideIds(), ElementsAre(8, 9));
        EXPECT_FALSE(State().hand);
        WinUpTo(3);
        // Three starts, for levels 1, 2 and 3, but two ends, as the third is still being played.
        EXPECT_THAT(TakeEventValues("Level_Start", "enter_way"), ElementsAre(1, 2, 2));
        EXPECT_THAT(TakeEventValues("Level_End", "pass"), ElementsAre(1, 1));
    }

    void ReplayAndVisitHome() {
        const std::vector<int> scrambled = JewelsOnScreen();
        drive::Solve(*player, 2);
        // Without a change here, the comparison after the replay would prove nothing.
        EXPECT_NE(JewelsOnScreen(), scrambled);
        Click("GamePanel.SettingBtn");
        EXPECT_EQ(State().stage, "GamePauseState");
        Click("GameSettingDialog.ReplayBtn");
        EnterGame();
        EXPECT_EQ(JewelsOnScreen(), scrambled);

        Click("GamePanel.SettingBtn");
        Click("GameSettingDialog.HomeBtn");
        Click("HomePanel.SettingsBtn");
        Click("SettingDialog.AudioButton");
        Click("SettingDialog.CloseButton");
        EnterGame();
        EXPECT_THAT(TakeEventValues("setting_sound", "is_sound"), ElementsAre(0));
        // Replaying and going home each end the level without a pass. The starts after them
        // differ: 3 for the replay, 1 from the home screen.
        EXPECT_THAT(TakeEventValues("Level_End", "pass"), ElementsAre(0, 0));
        EXPECT_THAT(TakeEventValues("Level_Start", "enter_way"), ElementsAre(3, 1));
    }

    void LearnTheWand() {
        Claim(ItemType::MagicWand, "BoosterUnlockDialog.MainButton");
        EXPECT_FALSE(CanClick(State(), "GamePanel.SettingBtn"));
        // Picks up the wand; the tap on its frame below is what uses it.
        TapHand();
        const GameState aiming = State();
        EXPECT_FALSE(aiming.hand);
        EXPECT_THAT(aiming.texts, Contains(HasSubstr("Drag the frame")));
        player->Tap(aiming.wand.value().at);
        AwaitButton("GamePanel.SettingBtn");
        EXPECT_THAT(GuideIds(), ElementsAre(10, 11, 13));
        EXPECT_EQ(DataManager::GetBoosterCount(ItemType::MagicWand), 2) << "the taught use is free";
    }

    void LearnTheBroom() {
        Claim(ItemType::Broom, "BoosterUnlockDialog.CloseButton");
        EXPECT_FALSE(State().hand) << "there is nothing to sweep yet";
        // The solver's move into the tray brings up the tutorial, which stops it before the win.
        EXPECT_FALSE(drive::Solve(*player));
        TapHand();
        AwaitButton("GamePanel.SettingBtn");
        EXPECT_THAT(GuideIds(), ElementsAre(14, 15));
        EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Broom), 2) << "the taught use is free";
        // No earlier step took these events, so this covers the taught use of the wand as well.
        EXPECT_THAT(TakeEvents("Item_Use"), IsEmpty());
    }

    void UseTheMagnet() {
        Claim(ItemType::Magnet, "BoosterUnlockDialog.MainButton");
        Click("ItemButton.Magnet");
        // The magnet has no guide, and its first use is charged: 2 become 1.
        EXPECT_THAT(GuideIds(), IsEmpty());
        EXPECT_THAT(TakeEventValues("Item_Use", "item_id"), ElementsAre(3));
        EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Magnet), 1);
    }
};

// The first run plays in a process of its own, so the second can know of it only what was stored
// on disk.
TEST_F(WholeGameTest, GoesFromAFreshInstallToTheLastBooster) {
    InEarlierRun([&] {
        Start();
        LearnTheFirstTwoLevels();
        ReplayAndVisitHome();
        drive::Solve(*player, 2);
        // The board goes through the preferences as text, because the child's memory is lost.
        Preferences::SetString("JewelsAtQuit", PrintToString(JewelsOnScreen()));
    });

    Start();
    // The privacy dialog was accepted in the first run and must not come back.
    EXPECT_THAT(
        Await("home", [](const GameState& state) { return state.procedure == "HomeProcedure"; }).popups,
        IsEmpty());
    EnterGame();
    EXPECT_EQ(State().level, 3);
    EXPECT_EQ(PrintToString(JewelsOnScreen()), Preferences::GetString("JewelsAtQuit"));

    WinUpTo(6);
    AwaitPopup("RateDialog");
    Click("RateDialog.Star4");
    Click("RateDialog.m_SubmitBtn");
    player->Wait(1);
    EXPECT_THAT(TakeEvents("rate_show"), SizeIs(1));
    EXPECT_THAT(TakeEventValues("rate_submit", "star_id"), ElementsAre(4));

    WinUpTo(7);
    LearnTheWand();
    WinUpTo(11);
    LearnTheBroom();
    WinUpTo(16);
    UseTheMagnet();
    // Levels 3 to 15 were won in this process, 16 - 3 = 13, each reported once and as passed.
    EXPECT_THAT(TakeEventValues("Level_End", "pass"), AllOf(SizeIs(13), Each(1)));
}

}  // namespace
}  // namespace brightmere::testing
