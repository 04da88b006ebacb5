/*
 * Checks the end of a level: the board's trip into the success panel and back, the way on to the
 * next level, and the line that judges the player's time and moves. The board is one scene object
 * that the panel borrows by becoming its ancestor, so the tests note its parent before the
 * settlement and compare it afterwards. The last test plays no level; it sets the session
 * statistics directly and asks for the line.
 */
#include "flow/success/success_panel.h"

#include "flow/success/complete_evaluate_text.h"
#include "framework/core/event_center.h"
#include "framework/text/l10n.h"
#include "framework/ui/ui_manager.h"
#include "game/board/game_cell.h"
#include "game/level_manager.h"
#include "game/progress/game_session_stats.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

using drive::GameState;

class SuccessPanelTest : public PlayTest {
protected:
    static SceneObject& Board() { return *LevelManager::Instance()->boardContainer; }
    // Means the success panel as long as no other UI was opened after it, and needs some UI to
    // have been opened.
    static SceneObject& Panel() { return UIManager::Instance().GetLastOpenUI()->GetObject(); }

    /// As a win does that has no colour to celebrate.
    static void SettleAtOnce() {
        // No frame passes between the two calls, so the settlement comes before the panel has
        // lived through a single frame.
        LevelManager::Instance()->ShowWinPanel();
        LevelManager::Instance()->TriggerSettlement();
    }
};

TEST_F(SuccessPanelTest, TheWonPictureFillsTheFrameAndOneNextLevelFollowsAnyNumberOfTaps) {
    options.screen = {1536, 2048};
    StartAtLevel(3);
    const SceneObject* home = Board().Parent();
    WinLevel();
    AwaitButton("SuccessPanel.NextLevelBtn");
    // The win has already been announced once. The repeat must add neither a second level change
    // nor a further level start to what is checked below.
    EventCenter::Broadcast(EventType::LevelSuccess);
    player->Wait(1);

    const SceneObject& frame = *Board().Parent();
    ASSERT_TRUE(frame.IsSelfOrDescendantOf(Panel()));
    float fill = 0;
    for (const auto& cell : LevelManager::Instance()->AllCells()) {
        // Cells without a colour are not part of the picture and would make it seem larger than it
        // is.
        if (cell->ExpectedColorId() == NoColor) continue;
        // The corner is measured from the middle of the frame, so twice its offset over the full
        // size is the share that the picture fills: an offset of 400 in a frame 1000 wide gives
        // 0.8. The larger share of the two axes counts.
        const Vec2 corner = cell->GetObject().BoundsRelativeTo(frame).max;
        fill = std::max({fill, 2 * corner.x / frame.Size().x, 2 * corner.y / frame.Size().y});
    }
    EXPECT_THAT(fill, AllOf(Gt(0.75), Lt(1)));
    const GameState won = State();
    EXPECT_THAT(won.texts,
                IsSupersetOf({GameSessionStats::FormatPlayTimeForUi(), std::to_string(won.board->moves),
                              std::to_string(won.board->completedJewels)}));

    for (int tap = 0; tap < 20; ++tap) player->Tap(FindButton(won, "SuccessPanel.NextLevelBtn")->at);
    EnterGame();
    EXPECT_EQ(Board().Parent(), home);
    EXPECT_EQ(State().level, 4);
    // One start for level 3 and one for level 4; a tap that started a level again would add a
    // third value.
    EXPECT_THAT(TakeEventValues("Level_Start", "enter_way"), ElementsAre(1, 2));
}

TEST_F(SuccessPanelTest, TheBoardComesBackAsItWasWhenThePanelEndsInMidFlight) {
    StartAtLevel(3);
    const SceneObject* home = Board().Parent();
    const Placement placement = Board().GetPlacement();
    const int index = Board().SiblingIndex();
    const Vec2 onScreen = Board().ScreenCenter();

    SettleAtOnce();
    EXPECT_NE(Board().Parent(), home);
    // The change of parent must not be visible: the board's centre stays within 0.01 of where it
    // was on the screen.
    EXPECT_LT(Length(Board().ScreenCenter() - onScreen), 0.01);
    player->Wait(0.6);
    Panel().Destroy();
    player->Wait(1);
    EXPECT_EQ(Board().Parent(), home);
    // A right parent says nothing about the order among its children or about the placement, so
    // those are compared separately.
    EXPECT_EQ(Board().SiblingIndex(), index);
    EXPECT_EQ(Board().GetPlacement(), placement);
}

TEST_F(SuccessPanelTest, ASettlementInTheOpeningFrameStillOffersTheNextLevel) {
    StartAtLevel(3);
    SettleAtOnce();
    GoToNextLevel();
    EXPECT_EQ(State().level, 4);
}

TEST_F(SuccessPanelTest, TheNextLevelWaitsForAnInterstitial) {
    StartAtLevel(8);
    // Longer than the least time between interstitials.
    player->Wait(200);
    SettleAtOnce();
    Click("SuccessPanel.NextLevelBtn");
    player->Wait(3);
    EXPECT_EQ(State().ad, "INTER");
    // The level stays completed while the ad is up; level 9 is looked for after EnterGame.
    EXPECT_EQ(State().stage, "GameCompleteState");
    EnterGame();
    EXPECT_THAT(State().texts, Contains("Level 9"));
    EXPECT_TRUE(State().banner);
}

using CompleteEvaluateTextTest = EngineTest;

TEST_F(CompleteEvaluateTextTest, TheLineFollowsTheTiersOfTimeAndMoves) {
    const auto lineFor = [](int moves, float seconds) {
        GameSessionStats::DebugSetPlayerBatchMoveCount(moves);
        GameSessionStats::DebugSetPlayTimeSeconds(seconds);
        return CompleteEvaluateText::Resolve();
    };
    // No moves, or less than one whole second, gives the zero line whatever the other number is,
    // even with 5000 seconds, which is over the limit.
    EXPECT_EQ(lineFor(0, 5000), L10n::Get("k_eval_zero_stat"));
    EXPECT_EQ(lineFor(9, 0.9f), L10n::Get("k_eval_zero_stat"));
    // The upper bounds belong to their tier and fractions of a second are dropped: 180.9 counts as
    // 180 and stays in t0, while 181 is t1. In the same way 100 moves are m0 and 101 are m1.
    EXPECT_EQ(lineFor(101, 180.9f), L10n::Get("k_eval_t0_m1"));
    EXPECT_EQ(lineFor(100, 181), L10n::Get("k_eval_t1_m0"));
    EXPECT_EQ(lineFor(500, 1500), L10n::Get("k_eval_t4_m4"));

    const auto isOverLimit = AnyOf(L10n::Get("k_eval_over_limit_1"), L10n::Get("k_eval_over_limit_2"),
                                   L10n::Get("k_eval_over_limit_3"));
    // One step past either limit of 500 moves and 1500 seconds is enough. The value 1e30f does not
    // fit an integer, so it must be recognised as over the limit all the same.
    EXPECT_THAT((std::array{lineFor(501, 1), lineFor(1, 1501), lineFor(1, 1e30f)}), Each(isOverLimit));
}

}  // namespace
}  // namespace brightmere::testing
