/*
 * Plays the boosters through their buttons on a running level and checks when one is spent,
 * refused, cancelled or cut short. The broom and the magnet act on the press, whereas the wand
 * first appears over the board and acts when it is let go. Stock lives in DataManager and outlasts
 * the screen, while ItemManager knows whether a use is in progress. Flags on `flow` stand for the
 * popups, videos and tutorials around the level.
 */
#include "game/boosters/item_manager.h"
#include "game/rules/tray_layout.h"
#include "tests/game/board_test.h"

namespace brightmere::testing {
namespace {

using enum ItemType;

class BoostersTest : public BoardTest {
public:
    /// Two squares of the wand's size side by side, swapped, and a third colour that keeps the level open.
    void PlayWideBoard() {
        // The board is 14 wide and 7 high: this row, then six rows with the squares in columns 0
        // to 5 and 8 to 13.
        std::string picture = "cd............";
        std::string jewels = "dc............";
        for (int row = 0; row < 6; ++row) {
            picture += " aaaaaa..bbbbbb";
            jewels += " bbbbbb..aaaaaa";
        }
        DataManager::AddAllBoosters(2);
        Play(picture, jewels);
    }

    static int Count(ItemType type) { return DataManager::GetBoosterCount(type); }
    static bool IsBusy() { return ItemManager::Instance()->IsBoosterUseInProgress(); }
};

TEST_F(BoostersTest, ABoosterWaitsForItsUnlockPopupUnlessItsLevelWasSkipped) {
    flow.boostersClaimed = false;
    DataManager::SetBoosterCount(Broom, 1);
    Play(16);
    EXPECT_THAT(flow.events, ElementsAre("claim MagicWand", "claim Broom", "start"));
    EXPECT_THAT((std::array{Count(MagicWand), Count(Broom), Count(Magnet)}), ElementsAre(2, 1, 0));
    // The magnet is still locked, so having none in stock must not lead to the offer of a video.
    Press(Magnet);
    EXPECT_FALSE(flow.videoReward);
    EXPECT_TRUE(ButtonOf(Magnet).Find("Lock")->ActiveSelf());
}

TEST_F(BoostersTest, AVideosRewardIsKeptEvenWhenTheScreenIsGone) {
    Play("ab", "ba");
    Press(Magnet);
    ASSERT_EQ(flow.Count("video ItemSwap"), 1);
    LeaveScreen();
    // The reward arrives after the screen has closed, so it has to reach the stock without help
    // from the level.
    flow.videoReward();
    EXPECT_EQ(Count(Magnet), 1);
}

TEST_F(BoostersTest, AnInstantBoosterCostsOneOnlyWhenItActsAndOutsideItsTutorial) {
    DataManager::AddAllBoosters(2);
    Play("aabb", "bbaa");
    Press(Broom);
    EXPECT_EQ(Count(Broom), 2) << "the tray is empty";

    Move({0, 0}, rules::SlotPosition(0));
    flow.boosterTutorialsDone = false;
    Press(Magnet);
    // The two b jewels are parked, so the magnet can bring the a jewels home; in its tutorial that
    // is free.
    EXPECT_EQ(BoardText(), "aa..");
    EXPECT_EQ(Count(Magnet), 2);
    flow.boosterTutorialsDone = true;
    Press(Magnet);
    EXPECT_EQ(Count(Magnet), 2) << "only parked jewels are left";

    ItemManager::Instance()->UseItem(Broom);
    // The second call comes while the first is at work or has left nothing to do, and must not be
    // charged.
    ItemManager::Instance()->UseItem(Broom);
    EXPECT_EQ(Count(Broom), 1);
    EXPECT_TRUE(RunUntil([&] { return settlements == 1; }));
}

TEST_F(BoostersTest, TheWandIsDraggedInWholeCellsAndActsWhereItIsLetGo) {
    PlayWideBoard();
    Press(MagicWand);
    // The wand starts in the middle: (14 - 6) / 2 is column 4, and (7 - 6) / 2 is rounded down to
    // row 0.
    EXPECT_EQ(Controller().CurrentWandTopLeft(), (GridPos{4, 0}));
    const Vec2 grip = OnScreen({5, 2});
    // Six columns to the left would be column -2 and stops at 0; 0.7 of a cell downwards snaps to
    // row 1.
    Drag(grip, grip + Vec2{-6, -0.7f} * Level().BoardCellSize());
    EXPECT_EQ(Controller().CurrentWandTopLeft(), (GridPos{0, 1}));
    EXPECT_EQ(Count(MagicWand), 1);

    Press(MagicWand);
    EXPECT_TRUE(IsBusy()) << "its effect cannot be called off";
    Settle();
    // Before the wand the rows read bbbbbb..aaaaaa, so neither "b.." nor "..a" may remain. The top
    // row lies outside the wand and keeps its dc.
    EXPECT_THAT(BoardText(), AllOf(StartsWith("dc"), Not(HasSubstr("b..")), Not(HasSubstr("..a"))));
    EXPECT_TRUE(BoardIsSound());
    RunSeconds(4);
    EXPECT_EQ(CountUsableSlots(), 18);
}

TEST_F(BoostersTest, ThePressThatPutsTheWandAwaySwallowsItsOwnReleaseAndNoLaterTap) {
    PlayWideBoard();
    Press(MagicWand);
    // Column 0 is outside the wand at columns 4 to 9. This tap puts the wand away and selects
    // nothing; the same tap repeated picks up the whole square of 36.
    TapCell({0, 3});
    EXPECT_FALSE(IsBusy());
    EXPECT_THAT(Controller().SelectedJewels(), IsEmpty());
    TapCell({0, 3});
    EXPECT_THAT(Controller().SelectedJewels(), SizeIs(36));
    EXPECT_EQ(Count(MagicWand), 2);
}

TEST_F(BoostersTest, InItsTutorialTheWandIsFreeAndCannotBePutAway) {
    PlayWideBoard();
    flow.boosterTutorialsDone = false;
    Press(MagicWand);
    Press(MagicWand);
    TapCell({0, 3});
    // The first tap lands beside the wand and is ignored, the second lands on it and is the one
    // reported.
    TapCell({5, 3});
    EXPECT_EQ(flow.Count("wand tapped"), 1);
    EXPECT_EQ(Count(MagicWand), 2);
}

TEST_F(BoostersTest, AReplayOrALoadEndsABoosterThatIsStillActing) {
    PlayWideBoard();
    const std::string start = BoardText();
    Press(MagicWand);
    Drag(OnScreen({5, 2}), OnScreen({0, 5}));
    Level().ReplayLevel();
    EXPECT_FALSE(IsBusy());
    ItemManager::Instance()->UseItem(Magnet);
    Level().LoadLevelIndex(TextLevel);
    // Long enough for a finished wand to have raised the slots to 18, so a leftover effect would
    // show in the counts below.
    RunSeconds(4);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(BoardText(), start);
    EXPECT_EQ(CountUsableSlots(), 12);
    EXPECT_TRUE(BoardIsSound());
}

}  // namespace
}  // namespace brightmere::testing
