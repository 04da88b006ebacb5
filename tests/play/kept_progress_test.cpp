// What becomes of the player's progress between two starts, wherever the data folder lies and whatever the
// disk has done to the file in it.
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

using drive::GameState;

class KeptProgressTest : public PlayTest {
public:
    /// A fresh install, played through the first level.
    void WinTheFirstLevel() {
        Start();
        Click("PrivacyDialog.MainButton");
        EnterGame();
        for (int step = 1; step <= 6; ++step) TapHand();
        WinLevel();
        GoToNextLevel();
    }

    GameState AwaitHome() {
        return Await("home", [](const GameState& state) { return state.procedure == "HomeProcedure"; });
    }
};

TEST_F(KeptProgressTest, ADataFolderAsDeepAsTheSystemAllowsKeepsTheProgressAcrossARestart) {
    options.dataDir = MakeDeepFolder(dataDir.Path()) / "brightmere";
    InEarlierRun([&] {
        WinTheFirstLevel();
        EXPECT_THAT(log, Not(Contains(HasSubstr("cannot be saved"))));
    });

    Start();
    EXPECT_THAT(AwaitHome().popups, IsEmpty());
    EnterGame();
    EXPECT_EQ(State().level, 2);
}

}  // namespace
}  // namespace brightmere::testing
