/*
 * Plays levels by tapping, dragging and zooming and checks both the state of the board and the
 * timing of its animations. A first tap selects a group, a second sends it to board cells or to
 * the tray; cells change hands at once, while the jewels take some frames to fly. Tests therefore
 * either call Settle before comparing the texts, or count the active animations frame by frame.
 * Boards are written as a picture of cell colours followed by the jewels on them, and BoardIsSound
 * closes many of the tests.
 */
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "game/board/board_sounds.h"
#include "game/data/const.h"
#include "game/fx/jewel_board_hint_idle_fx.h"
#include "game/level_parts.h"
#include "game/progress/game_session_stats.h"
#include "game/progress/level_progress_persistence.h"
#include "game/rules/tray_layout.h"
#include "tests/game/board_test.h"

namespace brightmere::testing {
namespace {

using rules::SlotPosition;

using MovesTest = BoardTest;

TEST_F(MovesTest, ATapLiftsAGroupInItsMoveOrderAndATapBesideTheBoardDropsIt) {
    Play("aabbccccccccc aabbccccccccc", "bbaaccccccccc baabccccccccc");
    const float rest = OnScreen({0, 0}).y;
    TapCell({0, 0});
    RunFrames(10);
    // The jewel below comes before the one to the right at the same distance. The b at 3,1 is
    // complete and no part of the group.
    EXPECT_THAT(Controller().SelectedJewels(),
                ElementsAre(&JewelAt({0, 0}), &JewelAt({0, 1}), &JewelAt({1, 0})));
    EXPECT_NEAR(JewelAt({0, 0}).GetObject().ScreenCenter().y - rest, 0.3 * Level().BoardCellSize(), 0.5);

    // Picked up again on its way down, a jewel must not creep upwards.
    for (int frame = 0; frame < 5; ++frame) {
        Controller().ClearSelection();
        RunFrames();
        Controller().SelectJewelAndNeighbors(JewelAt({0, 0}));
        RunFrames(10);
    }
    // This c is complete, so the tap has nothing to select but must not count as a miss either.
    TapCell({12, 0});
    EXPECT_THAT(Controller().SelectedJewels(), SizeIs(3)) << "a complete cell is not beside the board";
    Tap({5, 10});
    RunFrames(3);
    EXPECT_THAT(Controller().SelectedJewels(), IsEmpty());
    EXPECT_NEAR(JewelAt({0, 0}).GetObject().ScreenCenter().y, rest, 0.01);
}

TEST_F(MovesTest, ArrivalsJoinTheirColourInTheTrayAndWhatDoesNotFitStaysSelected) {
    Play("ccccccccccccb aaaaaaaaaaaaa", "abaaaaaaaaaaa cccccccccccca");
    // Parking packs from the left: the b ends up in slot 0 although slot 11 was tapped.
    Move({1, 0}, SlotPosition(11));
    // Twelve c jewels meet eleven free slots. They go nearest first, so the farthest, at 11,1, is
    // left over and stays selected.
    Move({0, 1}, SlotPosition(11));
    EXPECT_EQ(TrayText(), "bccccccccccc");
    EXPECT_THAT(Controller().SelectedJewels(), ElementsAre(&JewelAt({11, 1})));

    TapCell(SlotPosition(20));
    EXPECT_THAT(Controller().SelectedJewels(), SizeIs(11)) << "a full tray hands over its nearest run";
    // The cell the b left is the single empty c cell, so one of the eleven goes and ten remain in
    // the tray.
    TapCell({1, 0});
    Settle();
    EXPECT_EQ(TrayText(), "bcccccccccc");
    EXPECT_TRUE(BoardIsSound());
    EXPECT_EQ(GameSessionStats::PlayerBatchMoveCount(), 3);
}

// Moves alone always park a colour beside its kind, so a tray of red, blue, red comes from a save.
TEST_F(MovesTest, ArrivalsPushTheTrayAsideAndWhatIsPushedLandsWithoutASound) {
    // The save has to hold the jewels of the level, five of each colour: 3 + 1 + 1 b and 2 + 1 + 2
    // a, spread over the two rows and the tray.
    LevelProgressSaveData save{.UnlockedBufferSlots = 12};
    const auto place = [&](std::string_view letters, GridPos first) {
        for (int i = 0; char letter : letters) {
            // A negative row marks a tray position, where the letters fill consecutive slots;
            // otherwise they run along the board row.
            const GridPos at = first.y < 0 ? SlotPosition(i++) : GridPos{first.x + i++, first.y};
            if (letter != '.')
                save.Jewels.push_back({ColorOf(letter), static_cast<int>(CellTypeAt(at)), at.x, at.y});
        }
    };
    place("bbbaa", {0, 0});
    place("ab", {0, 1});
    place("aba", SlotPosition(0));
    LevelProgressPersistence::Save(TextLevel, save);
    Play("aaaaa bbbbb", "bbbbb aaaaa");
    ASSERT_EQ(TrayText(), "aba");

    host.audio->ClearPlayed();
    TapCell({0, 0});
    TapCell(SlotPosition(6));
    std::vector<int> landings;
    for (int frame = 1; frame < 30; ++frame) {
        const int flying = Controller().ActiveAnimationCount();
        RunFrames();
        // Adds an entry for each landing, since two jewels may come down in the same frame.
        for (int landed = Controller().ActiveAnimationCount(); landed < flying; ++landed)
            landings.push_back(frame);
    }
    const auto near = [](int frame) { return AnyOf(frame - 1, frame); };
    // The three b jewels land at 12, 15 and 18 behind the b in slot 1. The a they push from slot 2
    // to slot 5 moves at the same time and accounts for the second 12.
    EXPECT_THAT(landings, ElementsAre(near(12), near(12), near(15), near(18)));
    EXPECT_EQ(TrayText(), "abbbba");
    EXPECT_EQ(CountPlayed(BoardSound::Move), 1);
    // Three landings are heard for the arrivals; the pushed jewel is the silent fourth.
    EXPECT_EQ(CountPlayed(BoardSound::Landing), 3);
    EXPECT_TRUE(BoardIsSound());
}

TEST_F(MovesTest, JewelsChangeCellsAtOnceAndLandThreeFramesApart) {
    Play("aaaaa bbbbb", "bbbbb aaaaa");
    Move({0, 0}, SlotPosition(0));
    TapCell({0, 1});
    TapCell({2, 0});
    // Checked before a single frame has run: the five jewels already belong to their new cells
    // while they are still in the air.
    EXPECT_EQ(BoardText(), "aaaaa .....");
    std::vector<int> landings;
    for (int frame = 1; frame < 30; ++frame) {
        const int flying = Controller().ActiveAnimationCount();
        RunFrames();
        if (Controller().ActiveAnimationCount() < flying) landings.push_back(frame);
    }
    const auto near = [](int frame) { return AnyOf(frame - 1, frame); };
    // Each jewel starts three frames after the one before it, so the fifth lands at 12 + 4 * 3 =
    // 24. One frame less is accepted as well.
    EXPECT_THAT(landings, ElementsAre(near(12), near(15), near(18), near(21), near(24)));
    EXPECT_EQ(GameSessionStats::JewelCompleteTransitionCount(), 5);
}

TEST_F(MovesTest, ASelectionMovesOnWhileTheTrayIsStillClosingUp) {
    Play("acaca bbbcc", "bcbcb aaacc");
    Move({0, 1}, SlotPosition(0));
    // Together with the next move this empties the a cells 0,0 and 2,0. They are separated by a
    // complete c, so each takes one jewel per tap.
    Move({0, 0}, {0, 1});
    Move({2, 0}, {1, 1});
    TapCell(SlotPosition(0));
    // One of the three selected a jewels fits. It leaves the front of the tray, so the two behind
    // it have to slide up.
    TapCell({0, 0});
    ASSERT_TRUE(RunUntil([] { return TrayText() == "aa"; }));
    ASSERT_EQ(Controller().BufferTrayLayoutAnimationCount(), 2);
    // Tapped while both are still sliding; the next jewel must leave from wherever it is, and the
    // last one stays selected in slot 0.
    TapCell({2, 0});
    Settle();
    EXPECT_EQ(BoardText(), "acacb bb.cc");
    EXPECT_EQ(TrayText(), "a");
    EXPECT_TRUE(JewelAt(SlotPosition(0)).IsSelected());
    EXPECT_EQ(Controller().BufferTrayLayoutAnimationCount(), 0);
    EXPECT_TRUE(BoardIsSound());
}

TEST_F(MovesTest, WhatIsLeftOfASelectionSendsItsLoosePiecesFirst) {
    // Its middle jewel goes first and leaves two pairs, of which the left one is next.
    Play("bbbbb ccccc acaca", "aaaaa ccccc .c.c.");
    TapCell({2, 0});
    // Column 2 goes first and leaves the pairs 0-1 and 3-4. From the left pair column 1 follows,
    // being nearer to the tap, which leaves 0 on its own and therefore next. Columns 3 and 4
    // remain.
    for (int x : {0, 2, 4}) TapCell({x, 2});
    EXPECT_EQ(BoardText(), "...aa ccccc acaca") << "nearest first would have left the two ends";
}

TEST_F(MovesTest, ATutorialVetoesEachKindOfTapAndHearsOfThoseItAllows) {
    flow.firstTutorialRuns = true;
    Play("aabb cccc", "bbaa cccc");
    const auto state = [] { return std::tuple(BoardText(), TrayText(), Controller().SelectedJewels()); };
    // Covers the kinds of tap in turn: select on the board, park, select in the tray, select on
    // the board again, and place.
    for (GridPos at : {GridPos{0, 0}, SlotPosition(0), SlotPosition(0), GridPos{2, 0}, GridPos{0, 0}}) {
        const auto before = state();
        // Each tap is first tried under both vetoes, one at a time. Neither may change the board,
        // the tray or the selection; afterwards the same tap goes through.
        for (bool* veto : {&flow.tutorialVetoesTaps, &flow.zoomTutorialRuns}) {
            *veto = true;
            TapCell(at);
            *veto = false;
            EXPECT_EQ(state(), before) << PrintToString(at);
        }
        TapCell(at);
        Settle();
    }
    EXPECT_THAT(flow.guideEvents,
                ElementsAre("selected 2", "parked 2", "selected 2", "selected 2", "placed 2 from the board"));

    TapCell(SlotPosition(0));
    TapCell(SlotPosition(0));
    // Outside the first tutorial a tap here, beside the board, would drop the selection.
    Tap({5, 10});
    EXPECT_THAT(Controller().SelectedJewels(), SizeIs(2)) << "the first tutorial never drops a selection";
    RunSeconds(3);
    EXPECT_EQ(CountUsableSlots(), 12);
}

TEST_F(MovesTest, AFlightIsCountedOffOnceWhenItIsKilledOrTooShortToSquash) {
    // A flight this short leaves no room for the squash at its end. The value is global, so the
    // test puts it back on its last line and uses no assertion that would return before that.
    Const::MoveFrames = 0.01f;
    Play("aab bba", "bba aab");
    TapCell({0, 0});
    TapCell(SlotPosition(0));
    // Ends one flight from outside. Its completion must still be counted, and counted once, or the
    // two counters would not come back to 0.
    KillTweens(JewelAt(SlotPosition(1)).GetObject());
    RunFrames(10);
    EXPECT_EQ(Controller().ActiveAnimationCount(), 0);
    EXPECT_EQ(Controller().BufferTrayLayoutAnimationCount(), 0);
    EXPECT_TRUE(BoardIsSound());
    Const::MoveFrames = Const::DefaultMoveFrames;
}

TEST_F(MovesTest, ADragIsATapUntilTheBoardIsZoomedAndThenPansWithinLimits) {
    Play("aaaaaaaaaabbbbbbbbbb", "bbbbbbbbbbaaaaaaaaaa");
    const SceneObject& board = *Level().boardContainer;
    // Without zoom there is nothing to pan, so the release counts as a tap on the cell under it,
    // here 15,0.
    Drag(OnScreen({0, 0}), OnScreen({15, 0}));
    EXPECT_TRUE(JewelAt({15, 0}).IsSelected());
    Controller().ClearSelection();

    InputState& input = engine->GetInput();
    const Vec2 center = board.ScreenCenter();
    input.FingerDown(0, center - Vec2{50, 0});
    input.FingerDown(1, center + Vec2{50, 0});
    // A frame with both fingers down fixes the starting distance of 100. The second finger then
    // moves to 150 right of the centre, the distance becomes 200 and the scale 2.
    RunFrames();
    input.FingerMove(1, center + Vec2{150, 0});
    RunFrames();
    input.FingerUp(0);
    input.FingerUp(1);
    RunFrames(2);
    EXPECT_FLOAT_EQ(board.LocalScale().x, 2);
    Drag({100, center.y}, {1000, center.y});
    // The finger travels 900 to the right but the board stops at 500, and on the zoomed board the
    // same gesture selects nothing.
    EXPECT_EQ(board.AnchoredPosition(), (Vec2{500, 0}));
    EXPECT_THAT(Controller().SelectedJewels(), IsEmpty());

    const Vec2 underMouse = OnScreen({5, 0});
    input.MouseMove(underMouse);
    for (int step = 0; step < 5; ++step) {
        input.Wheel(1);
        RunFrames();
    }
    // Zooming in ends at the scale where a board cell is as large as JewelSize; more wheel steps
    // add nothing.
    EXPECT_FLOAT_EQ(board.LocalScale().x, Const::JewelSize / Level().BoardCellSize());
    // The zoom is centred on the mouse, so the cell under it stays where it was.
    EXPECT_NEAR(OnScreen({5, 0}).x, underMouse.x, 0.1);
}

// Taps are resolved against a model of the grid, so the model has to follow the view wherever it goes.
TEST_F(MovesTest, TapsSeeEveryCellWhereItIsDrawnZoomedPannedOrWithMoreTrayRows) {
    Play("aaaaaaaaaabbbbbbbbbb aaaaaaaaaabbbbbbbbbb", "bbbbbbbbbbaaaaaaaaaa bbbbbbbbbbaaaaaaaaaa");
    SceneObject& board = *Level().boardContainer;
    const struct {
        float zoom;
        Vec2 pan;
        bool addRow;
    } views[] = {{1, {}, false}, {1.7f, {37, -21}, false}, {2, {-90, 40}, true}};
    std::string message;
    for (const auto& [zoom, pan, addRow] : views) {
        if (addRow) {
            ASSERT_TRUE(Level().DebugTryAddBufferRow(message));
        }
        board.SetLocalScale(zoom);
        board.SetAnchoredPosition(pan);
        RunFrames();
        // Read anew for each view, after a frame has applied the zoom, the pan and the added row.
        const rules::GridOnScreen boardGrid = Level().Parts().board.OnScreen();
        const rules::GridOnScreen trayGrid = Level().Parts().tray.OnScreen();
        for (const auto& cell : Level().AllCells()) {
            const GridPos at = cell->GridPosition();
            const rules::GridOnScreen& grid = cell->Type() == CellType::Board ? boardGrid : trayGrid;
            // Compares the calculated centre with the drawn one for board and tray cells alike; an
            // error here would send taps to a neighbouring cell.
            ASSERT_NEAR(Distance(grid.CenterOf(at), OnScreen(at)), 0, 0.01)
                << PrintToString(at) << " at " << zoom;
        }
        EXPECT_NEAR(boardGrid.side, GameController::GetScreenSize(Level().CellAt({0, 0})->GetObject()), 0.01);
    }
}

TEST_F(MovesTest, TheLastFewJewelsAreHintedAfterTwoQuietSeconds) {
    const auto isHinted = [](GridPos at) {
        return JewelAt(at).GetObject().GetComponentInChildren<JewelBoardHintIdleFx>();
    };
    Play("abcd", "badc");
    RunSeconds(3);
    EXPECT_FALSE(isHinted({0, 0}));

    // One b is parked and one a comes home, which leaves the c and d at 2,0 and 3,0 as the last
    // misplaced jewels on the board.
    Move({0, 0}, SlotPosition(0));
    Move({1, 0}, {0, 0});
    RunSeconds(1.9);
    EXPECT_FALSE(isHinted({2, 0}));
    // Brings the wait to 2.1 seconds, just past the limit that 1.9 had not reached.
    RunSeconds(0.2);
    EXPECT_TRUE(isHinted({2, 0}) && isHinted({3, 0}));
    EXPECT_FALSE(isHinted({0, 0}) || isHinted(SlotPosition(0)));
    // A tap on one hinted jewel ends the hint on the other as well.
    TapCell({2, 0});
    EXPECT_FALSE(isHinted({3, 0}));
}

TEST_F(MovesTest, TheDebugPanelAddsTrayRowsAndWrapsRoundKeepingTheParkedJewels) {
    Play("aab bba", "bba aab");
    Move({0, 0}, SlotPosition(0));
    std::string message;
    // The level starts with two rows, so three steps reach the maximum of five and the fourth
    // wraps back to two. The three parked jewels survive each step.
    for (int rows : {3, 4, 5, 2}) {
        ASSERT_TRUE(Level().DebugTryAddBufferRow(message));
        EXPECT_EQ(message, "Buffer tray: " + std::to_string(rows) + "/5 rows");
        EXPECT_EQ(DataManager::BufferTrayRows(), rows);
        EXPECT_EQ(TrayText(), "bbb");
        EXPECT_TRUE(BoardIsSound());
    }
    flow.firstTutorialRuns = true;
    // In the first tutorial the tray has a single row and refuses to grow.
    Play(1);
    EXPECT_EQ(Level().GetBufferTrayRowCount(), 1);
    EXPECT_FALSE(Level().DebugTryAddBufferRow(message));
}

}  // namespace
}  // namespace brightmere::testing
