// Dead ends that the random player has found.
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

class StuckScreenTest : public PlayTest {
public:
    StuckScreenTest() { options.appVersion = "1.0.1"; }
};

TEST_F(StuckScreenTest, ADebugLoadDuringTheWinLeadsBackToPlay) {
    StartAtLevel(3);
    ASSERT_TRUE(drive::Solve(*player));
    Click("GamePanel.DebugBtn");
    Click("DebugPanel.levelGroupToggleButton");
    EnterGame();
    EXPECT_THAT(State().popups, ElementsAre("DebugPanel"));
    EXPECT_EQ(State().level, 4);
}

TEST_F(StuckScreenTest, ATutorialDoesNotDimTheScreenForAHiddenButton) {
    StartAtLevel(8);
    Click("GamePanel.DebugBtn");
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
    EXPECT_TRUE(CanClick(State(), "GamePanel.DebugBtn"));
}

}  // namespace
}  // namespace brightmere::testing
