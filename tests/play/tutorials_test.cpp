// The tutorials off their main path, which whole_game_test.cpp follows.
#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "flow/guides/booster_unlock_dialog.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/guide_flags.h"
#include "framework/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/boosters/item_manager.h"
#include "game/level_manager.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using namespace GameplayGuideConsts;
using drive::CellState;
using drive::GameState;

// Helpers that put a tutorial into an unusual state: begun but not finished, pending from an
// earlier run, or overtaken by a jump or a win.
class TutorialTest : public PlayTest {
public:
    // Stores no preferences itself, so progress left in the data directory by an earlier run still
    // counts.
    void StartFresh() {
        Start();
        EnterGame();
    }

    // The offset is relative to the current level, so two jumps of 1 are undone by one of -2.
    void JumpLevels(int delta) {
        LevelManager::Instance()->DebugLoadLevelByOffset(delta);
        EnterGame();
    }

    /// As a player who quit between claiming the booster and using it.
    void StartWithPendingTutorial(ItemType type, int count) {
        // The reward is marked as claimed, but nothing marks the use tutorial as completed, and
        // that is what keeps it pending.
        StartAtLevel(ItemManager::GetUnlockLevel(type),
                     {{BoosterUnlockPersistence::RewardClaimedKey(type), 1},
                      {std::string(DataManager::GetBoosterPrefsKey(type)), count}});
    }

    /// Picks up a jewel that is out of place and parks it in the tray, and leaves it flying there.
    void ParkAJewel() {
        // Both searches run on one copy of the board, so their iterators can be compared with its
        // end. Rows below zero are the tray; a loose jewel lies on the board proper, on a cell
        // that expects something else.
        const drive::BoardState board = State().board.value();
        const auto loose = std::ranges::find_if(board.cells, [](const CellState& cell) {
            return cell.grid.y >= 0 && cell.jewel != NoColor && cell.jewel != cell.expects;
        });
        const auto slot = std::ranges::find_if(board.cells, [](const CellState& cell) {
            return cell.grid.y < 0 && !cell.locked && cell.jewel == NoColor;
        });
        // Checked before either iterator is dereferenced. A failure leaves only this helper, and
        // the test goes on.
        ASSERT_NE(loose, board.cells.end());
        ASSERT_NE(slot, board.cells.end());
        player->Tap(loose->at);
        player->Tap(slot->at);
    }

    /// As the debug panel's solve button does, at once.
    static void ForceWin() { LevelManager::Instance()->DebugForceCompleteCurrentLevelAndShowSettlement(); }

    /// Its dim, a lifted button or its hand.
    static bool ShowsBoosterTutorial() {
        // Either sign is enough, as the hand may show without an overlay of that name.
        bool overlay = false;
        Scene::Current().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            overlay |= group.GetObject().Name() == "BoosterTutorialOverlay";
        });
        return overlay || State().hand;
    }

    /// Whether a tap on a jewel picks it up.
    bool BoardTakesTaps() {
        // This is a real tap, not a mere look: after a true result a jewel is left picked up. It
        // throws if the solver has no next tap.
        player->Tap(drive::NextTap(State().board.value()).value());
        return std::ranges::any_of(State().board->cells, &CellState::selected);
    }
};

// The parameter is the screen size, which has to be in options before the game starts.
class GuideOnScreenTest : public TutorialTest, public WithParamInterface<ScreenSize> {};

// Finds the cell nearest to the hand at each step and compares what it expects and holds with the
// script, so a hand that is off by a cell fails.
TEST_P(GuideOnScreenTest, FingertipRestsOnWhatEachStepAsksFor) {
    options.screen = GetParam();
    StartFresh();
    constexpr int Red = Level1RedColorId;
    constexpr int Blue = Level1BlueColorId;
    // The six steps swap two jewels by way of the tray: pick up the red one on a blue cell, park
    // it, pick up the blue one on a red cell, put it on the blue cell now empty, take the red one
    // from the tray and put it on the empty red cell.
    const std::vector<std::pair<int, int>> expectsAndJewel{
        {Blue, Red}, {NoColor, NoColor}, {Red, Blue}, {Blue, NoColor}, {NoColor, Red}, {Red, NoColor}};
    for (const auto& wanted : expectsAndJewel) {
        player->Wait(1);
        const GameState state = State();
        const CellState under = std::ranges::min(state.board->cells, {}, [&](const CellState& cell) {
            return Distance(cell.at, state.hand.value());
        });
        EXPECT_EQ(std::pair(under.expects, under.jewel), wanted);
        // The nearest cell could still be far off, so the hand must also be within half a cell of
        // it vertically.
        EXPECT_LT(std::abs(under.at.y - state.hand->y), state.board->cellSide / 2);
        TapHand();
    }
    EXPECT_THAT(GuideIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    WinLevel();
    GoToNextLevel();
    // Turning the wheel at the hand is enough to finish the zoom guide: 8 is its start and 9 its
    // end.
    player->Wheel(State().hand.value(), 1);
    EXPECT_THAT(GuideIds(), ElementsAre(8, 9));
}

// Width to height is about 0.43 on the first screen and 0.75 on the second.
INSTANTIATE_TEST_SUITE_P(TallestAndWidest, GuideOnScreenTest,
                         Values(ScreenSize{1080, 2520}, ScreenSize{768, 1024}));

// The parameter is the number of guide taps made before quitting.
class GuideRestartTest : public TutorialTest, public WithParamInterface<int> {};

// A move takes two taps, so the restarted guide resumes at the last even count. After 3 taps, 3 /
// 2 * 2 = 2 are kept and 4 remain; after 1 tap all 6 are asked for again.
TEST_P(GuideRestartTest, CanBeFinishedAfterQuitting) {
    InEarlierRun([&] {
        StartFresh();
        for (int tap = 0; tap < GetParam(); ++tap) TapHand();
        player->Wait(1);
    });
    StartFresh();
    // What was picked up is dropped; what was moved stays moved.
    for (int tap = GetParam() / 2 * 2; tap < 6; ++tap) TapHand();
    EXPECT_TRUE(IsGuideFlagSet(PreferenceKey::Level1GuideCompleted));
    AwaitPopup("SuccessPanel");
}

// The upper end is excluded: this gives 1 to 5, each point at which the guide is begun but
// unfinished.
INSTANTIATE_TEST_SUITE_P(AfterTaps, GuideRestartTest, Range(1, 6));

// Before each right tap, taps nearly everything the step did not ask for. The step's id, the move
// count and the settings button then show that nothing got through.
TEST_F(TutorialTest, FirstGuideIgnoresTapsThatItDidNotAskFor) {
    StartFresh();
    const auto tapWhere = [&](auto isWrong) {
        // The positions are read once, before the first tap, so the set of wrong cells stays the
        // same while they are tapped.
        const GameState state = State();
        for (const CellState& cell : state.board->cells) {
            if (isWrong(cell)) player->Tap(cell.at);
        }
        player->Tap({540, 20});
    };
    // The columns nearest the other wing are left out, since a tap reaches some way.
    const auto tray = [](const CellState& cell) { return cell.grid.y < 0; };
    const auto board = [&](const CellState& cell) { return !tray(cell); };
    const auto allButRightWing = [&](const CellState& cell) { return tray(cell) || cell.grid.x < 2; };
    const auto allButLeftWing = [&](const CellState& cell) { return tray(cell) || cell.grid.x > 4; };
    // Steps 1 and 4 ask for the right wing, 2 and 5 for the tray, 3 and 6 for the left wing; each
    // entry is what to avoid in that step.
    const std::vector<std::function<bool(const CellState&)>> wrongInStep{
        allButRightWing, board, allButLeftWing, allButRightWing, board, allButLeftWing};
    int step = 0;
    for (const auto& isWrong : wrongInStep) {
        player->Wait(1);
        tapWhere(isWrong);
        // Taking the events empties the list, so exactly one new id per step means that no wrong
        // tap moved the guide on.
        EXPECT_THAT(GuideIds(), ElementsAre(++step));
        // A move is complete after two steps: 0 in steps 1 and 2, 1 in steps 3 and 4, 2 in steps 5
        // and 6.
        EXPECT_EQ(State().board->moves, (step - 1) / 2);
        EXPECT_FALSE(CanClick(State(), "GamePanel.SettingBtn"));
        TapHand();
    }
    AwaitPopup("SuccessPanel");
}

// Neither guide may outlive its level: on the third level there is no hand, and the board and the
// settings button work again.
TEST_F(TutorialTest, GuideEndsUnfinishedWithItsLevel) {
    StartFresh();
    TapHand();
    JumpLevels(1);
    JumpLevels(1);
    EXPECT_FALSE(State().hand);
    EXPECT_TRUE(BoardTakesTaps());
    EXPECT_TRUE(CanClick(State(), "GamePanel.SettingBtn"));
    JumpLevels(-2);
    // 1 and 2 come from the first level, 8 from the second, and the last 1 from the return, where
    // the first guide begins anew. There is no 9, as the zoom was not done.
    EXPECT_THAT(GuideIds(), ElementsAre(1, 2, 8, 1));
    EXPECT_FALSE(IsGuideFlagSet(PreferenceKey::Level2ZoomGuideCompleted));
}

// A held board ignores taps on jewels while the lifted wand button still takes them. Leaving the
// level ends the hold without marking the tutorial as completed.
TEST_F(TutorialTest, WandTutorialResumesAndHoldsTheBoardUntilItsLevelEnds) {
    StartWithPendingTutorial(ItemType::MagicWand, 2);
    const Vec2 lifted = FindButton(State(), "ItemButton.MagicWand")->at;
    EXPECT_THAT(GuideIds(), ElementsAre(10));
    EXPECT_FALSE(BoardTakesTaps());
    // The tutorial has to outlast more than five minutes without input.
    player->Wait(310);
    EXPECT_TRUE(CanClick(State(), "ItemButton.MagicWand"));
    EXPECT_FALSE(CanClick(State(), "GamePanel.SettingBtn"));

    JumpLevels(-2);
    EXPECT_TRUE(BoardTakesTaps());
    // The button may not shift when it is put back: less than one unit from where it was while
    // lifted.
    EXPECT_LT(Distance(FindButton(State(), "ItemButton.MagicWand")->at, lifted), 1);
    EXPECT_FALSE(BoosterUnlockPersistence::HasCompletedUseTutorial(ItemType::MagicWand));
}

// Winning clears the tutorial from the screen but not from the stored state, so it stays away on
// the next level and returns on its own.
TEST_F(TutorialTest, WonLevelTakesTheWandTutorialAlongAndItsFlagBringsItBack) {
    StartWithPendingTutorial(ItemType::MagicWand, 2);
    EXPECT_THAT(GuideIds(), ElementsAre(10));
    ForceWin();
    AwaitPopup("SuccessPanel");
    EXPECT_FALSE(ShowsBoosterTutorial());
    EXPECT_TRUE(FindButton(State(), "ItemButton.MagicWand")) << "the button is back in its bar";

    GoToNextLevel();
    EXPECT_FALSE(ShowsBoosterTutorial());
    EXPECT_TRUE(BoardTakesTaps());
    EXPECT_FALSE(BoosterUnlockPersistence::HasCompletedUseTutorial(ItemType::MagicWand));
    JumpLevels(-1);
    player->Wait(1);
    EXPECT_TRUE(ShowsBoosterTutorial());
    // The first 10 was taken above, so this one was reported on the return.
    EXPECT_THAT(GuideIds(), ElementsAre(10));
}

// The win has to come straight after the parking, while the jewel still flies; a wait between them
// would let the tutorial open first.
TEST_F(TutorialTest, BroomTutorialThatAWinForestallsWaitsForTheNextLevel) {
    StartWithPendingTutorial(ItemType::Broom, 2);
    // The broom's tutorial shows a moment after the move, by which time the level is won.
    ParkAJewel();
    ForceWin();
    AwaitPopup("SuccessPanel");
    EXPECT_FALSE(ShowsBoosterTutorial());
    // A tutorial that was never shown must not be counted either.
    EXPECT_THAT(GuideIds(), IsEmpty());

    GoToNextLevel();
    EXPECT_FALSE(ShowsBoosterTutorial()) << "until a move into the tray";
    ParkAJewel();
    player->Wait(1);
    EXPECT_TRUE(ShowsBoosterTutorial());
    EXPECT_THAT(GuideIds(), ElementsAre(14));
}

// Moving on to the next level shows the popup again, but reports no second 14. Only the use of the
// broom adds 15 and marks the tutorial as completed.
TEST_F(TutorialTest, BroomPopupIsCountedOnceThoughALoadShowsItAgain) {
    StartWithPendingTutorial(ItemType::Broom, 2);
    ParkAJewel();
    player->Wait(1);
    EXPECT_THAT(GuideIds(), ElementsAre(14));

    JumpLevels(1);
    ParkAJewel();
    player->Wait(1);
    EXPECT_TRUE(ShowsBoosterTutorial());
    Click("ItemButton.Broom");
    player->Wait(1);
    EXPECT_THAT(GuideIds(), ElementsAre(15));
    EXPECT_TRUE(BoosterUnlockPersistence::HasCompletedUseTutorial(ItemType::Broom));
}

// Unlike a move on to a further level, going back and entering the same level again makes the
// popup count anew.
TEST_F(TutorialTest, BroomPopupIsCountedAgainWhenItsLevelIsEnteredAgain) {
    StartWithPendingTutorial(ItemType::Broom, 2);
    ParkAJewel();
    player->Wait(1);
    EXPECT_THAT(GuideIds(), ElementsAre(14));

    JumpLevels(-1);
    JumpLevels(1);
    ParkAJewel();
    player->Wait(1);
    EXPECT_TRUE(ShowsBoosterTutorial());
    EXPECT_THAT(GuideIds(), ElementsAre(14));
}

// With a count of 0 there is nothing to use, so waiting for the broom would lock the player out of
// the board. The step is still reported as 14, but the board stays open.
TEST_F(TutorialTest, BoosterThatCannotBeUsedDoesNotHoldTheBoard) {
    StartWithPendingTutorial(ItemType::Broom, 0);
    JumpLevels(-1);
    drive::Solve(*player, 2);
    EXPECT_THAT(GuideIds(), IsEmpty()) << "the broom is locked on this level";

    JumpLevels(1);
    drive::Solve(*player, 2);
    EXPECT_THAT(GuideIds(), ElementsAre(14));
    EXPECT_TRUE(BoardTakesTaps());
}

// A tap beside the dialog leaves it open, and a burst of taps on its buttons grants the reward
// once.
TEST_F(TutorialTest, RewardIsClaimedOnceAndOnlyByAButton) {
    StartAtLevel(ItemManager::MAGNET_LEVEL);
    player->Tap({20, 20});
    player->Wait(1);
    ASSERT_THAT(State().popups, ElementsAre("BoosterUnlockDialog"));
    // The positions come from a single look, so the later taps still go where the buttons were
    // after the first has been accepted.
    const GameState open = State();
    for (const auto* name : {"BoosterUnlockDialog.MainButton", "BoosterUnlockDialog.CloseButton",
                             "BoosterUnlockDialog.MainButton"})
        player->Tap(FindButton(open, name)->at);
    player->Wait(2);
    // Two boosters are one grant; a second one would make four.
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Magnet), 2);

    // An already claimed booster, a plain number in place of an item type, and no argument at all:
    // none of them may open the dialog.
    for (const UIArgs& args : {UIArgs{ItemType::Magnet}, UIArgs{2}, UIArgs{}}) {
        UIManager::Instance().ShowUI(UIData::BoosterUnlockDialog, args);
        EXPECT_THAT(State().popups, IsEmpty());
    }
}

// The claim flag and the boosters have to reach the disk together. A flag alone would cost the
// player the reward, and boosters alone would let it be claimed twice.
TEST_F(TutorialTest, ClaimIsStoredWithItsBoostersEvenWithoutAGameScreen) {
    InEarlierRun([&] {
        // Only Start is called, so the grant has to work without a level having been entered.
        Start();
        BoosterUnlockDialog::ApplyGrantAfterCollectAnimation(ItemType::Broom);
        // As in a power cut: nothing more is saved.
        std::_Exit(EXIT_SUCCESS);
    });
    Start();
    EXPECT_EQ(Preferences::GetInt("BoosterUnlock_RewardClaimed_Broom"), 1);
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Broom), 2);
}

}  // namespace
}  // namespace brightmere::testing
