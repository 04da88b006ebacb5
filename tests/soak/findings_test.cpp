// Faults that the random player has found, each cut down to the few inputs that matter.
#include "flow/screens/game_panel.h"
#include "game/game_controller.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

class StuckScreenTest : public PlayTest {
public:
    // Set on construction, so that it is in place before a test starts the game.
    StuckScreenTest() { options.appVersion = "1.0.1"; }
};

using BackgroundTest = PlayTest;

// Until they land, the wand's jewels have no cells, and a move could take the ones that they are bound for.
TEST_F(BackgroundTest, DoesNotOpenTheBoardWhileTheWandsJewelsFly) {
    StartAtLevel(8);
    Click("ItemButton.MagicWand");
    player->Tap(State().wand.value().at);
    // Long enough for the jewels to take off and too short for them to land, so the game is left
    // in mid-flight.
    player->RunFrames(2);
    player->SetInBackground(true);
    player->Wait(10);
    player->SetInBackground(false);

    const GameController& board = *GameController::Instance();
    // The time in the background must not have landed them, or the loop below would check nothing.
    ASSERT_TRUE(board.IsAnyJewelMoving());
    // Runs frame by frame up to the landing, as a board that opens for a single frame is enough
    // for a wrong move.
    for (; board.IsAnyJewelMoving(); player->RunFrames()) ASSERT_TRUE(board.IsBoardViewInteractionBlocked());
    player->Wait(1);
    EXPECT_FALSE(board.IsBoardViewInteractionBlocked());
}

TEST_F(StuckScreenTest, ADebugLoadDuringTheWinLeadsBackToPlay) {
    StartAtLevel(3);
    ASSERT_TRUE(drive::Solve(*player));
    Click("GamePanel.DebugBtn");
    // Loads a level while the win is still under way.
    Click("DebugPanel.levelGroupToggleButton");
    EnterGame();
    // What the win had set off must not come up over the level that was loaded.
    EXPECT_THAT(State().popups, ElementsAre("DebugPanel"));
    // Level 3 had been won, so play resumes one further.
    EXPECT_EQ(State().level, 4);
}

TEST_F(StuckScreenTest, ATutorialDoesNotDimTheScreenForAHiddenButton) {
    StartAtLevel(8);
    Click("GamePanel.DebugBtn");
    // Hides the booster buttons before the jump, so that the tutorial that follows the unlock has
    // no button to point at.
    Click("DebugPanel.toggleSettingItemButton");
    Click("DebugPanel.levelIdInput");
    player->EnterText("10");
    Click("DebugPanel.jumpLevelButton");
    Click("DebugPanel.nextLevelButton");
    Click("BoosterUnlockDialog.MainButton");
    Click("DebugPanel.closeButton");
    player->Wait(3);
    drive::Solve(*player, 1);
    player->Wait(1);
    // A dimmed screen would cover this button, so being able to click it shows that nothing is
    // dimmed.
    EXPECT_TRUE(CanClick(State(), "GamePanel.DebugBtn"));
}

TEST_F(StuckScreenTest, ButtonsHiddenDuringAWinWorkOnceTheyAreShown) {
    StartAtLevel(8);
    ASSERT_TRUE(drive::Solve(*player));
    // Hidden here during the win and shown again by the second call, after the next level has
    // begun.
    GamePanel::Instance()->DebugToggleSettingAndItemVisibility();
    GoToNextLevel();
    GamePanel::Instance()->DebugToggleSettingAndItemVisibility();
    EXPECT_TRUE(CanClick(State(), "ItemButton.MagicWand"));
}

}  // namespace
}  // namespace brightmere::testing
