/*
 * Checks the planning rules on boards drawn as text: how tray jewels are inserted and compacted,
 * what the wand, broom and magnet move, and which saves fit a level. The moves of a plan all refer
 * to the board as it was before the plan, so a test either compares the list literally or runs it
 * through Applied, which lifts the jewels first and sets them down afterwards. Origins turns a
 * tray plan into its list of sources. The last booster test repeats its checks on 200 boards from
 * a fixed seed.
 */
#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "game/rules/booster_plans.h"
#include "game/rules/save_validation.h"
#include "game/rules/tray_layout.h"
#include "game/rules/tray_packing.h"
#include "tests/game/board_text.h"

namespace brightmere::rules {
namespace {

using testing::BoardFromText;
using Plan = std::vector<Move>;

constexpr auto Slot = SlotPosition;

// Sources of a tray plan in slot order, after checking that its destinations run 0, 1, 2 and so on
// without a gap. A jewel that keeps its slot is listed too, as a move onto itself.
std::vector<GridPos> Origins(const Plan& plan) {
    std::vector<GridPos> origins;
    for (int index = 0; const Move& move : plan) {
        EXPECT_EQ(move.to, Slot(index++));
        origins.push_back(move.from);
    }
    return origins;
}

/// The board after `plan`; fails the test if a jewel is lost, doubled or taken from a complete cell.
Board Applied(const Board& board, const Plan& plan) {
    auto cells = board.Cells();
    const auto cellAt = [&](GridPos at) -> Cell& { return *std::ranges::find(cells, at, &Cell::at); };
    // Each lifted cell becomes empty in the copy, so a second move from the same cell fails here.
    for (const Move& move : plan) {
        EXPECT_FALSE(cellAt(move.from).IsEmpty() || cellAt(move.from).IsComplete());
        cellAt(move.from).jewelColorId = NoColor;
    }
    // Colours come from the untouched `board`, because the copy has already lost them; this is
    // what lets two jewels trade places. A cell filled twice fails the emptiness check.
    for (const Move& move : plan) {
        EXPECT_TRUE(cellAt(move.to).IsEmpty());
        cellAt(move.to).jewelColorId = board.At(move.from).jewelColorId;
    }
    return {cells, {}};
}

TEST(TrayPacking, ArrivalsFollowTheLastJewelOfTheirColourOrGoToTheEnd) {
    const Board board = BoardFromText("zzz", "bbc", "ab.a..#");
    const std::vector<GridPos> blues{{1, 0}, {0, 0}}, green{{2, 0}};
    EXPECT_EQ(CountFreeSlots(board), 3);
    // The blues enter behind the b of slot 1, which closes the gap at slot 2 and pushes the a of
    // slot 3 on to slot 4.
    EXPECT_EQ(Origins(PlanTrayInsertion(board, blues)),
              (std::vector{Slot(0), Slot(1), blues[0], blues[1], Slot(3)}));
    EXPECT_EQ(Origins(PlanTrayInsertion(board, green)), (std::vector{Slot(0), Slot(1), Slot(3), green[0]}));
}

TEST(TrayPacking, CompactionClosesGapsAndGroupsStably) {
    const auto compact = [](const char* tray, bool group) {
        return Origins(PlanTrayCompaction(BoardFromText("a", ".", tray), group));
    };
    EXPECT_EQ(compact("b.a..b", false), (std::vector{Slot(0), Slot(2), Slot(5)}));
    // Grouping puts the colours in order, c before e, rather than by first appearance; jewels of
    // one colour keep their order.
    EXPECT_EQ(compact("ecec", true), (std::vector{Slot(1), Slot(3), Slot(0), Slot(2)}));
    EXPECT_TRUE(compact("ecec..", false).empty());
}

TEST(BoosterPlans, TheWandPrefersBoardJewelsAndSendsWrongOnesToTheFreedCells) {
    // The wand covers columns 0 to 5 here. Its two a cells take the a at column 7 before the one
    // in the tray, and the two b jewels go where those came from.
    EXPECT_EQ(PlanMagicWand(BoardFromText("aa....bb", "bb.....a", "a"), {0, 0}),
              (Plan{{{7, 0}, {0, 0}}, {Slot(0), {1, 0}}, {{0, 0}, {7, 0}}, {{1, 0}, Slot(0)}}));
    EXPECT_EQ(PlanMagicWand(BoardFromText("ab....cd", "ab....dc"), {0, 0}), Plan{});
    // No jewel of colour a is left, so its cell is no target.
    EXPECT_EQ(PlanMagicWand(BoardFromText("ab....c", "cc....b"), {0, 0}),
              (Plan{{{6, 0}, {1, 0}}, {{1, 0}, {6, 0}}}));
}

TEST(BoosterPlans, TheBroomFillsEmptyCellsFirstAndThenMakesRoom) {
    // The first a fills the empty cell 1. The second needs cell 0, so the b there steps aside to
    // the empty cell 2.
    EXPECT_EQ(PlanBroom(BoardFromText("aac", "b..", "aa")),
              (Plan{{Slot(0), {1, 0}}, {{0, 0}, {2, 0}}, {Slot(1), {0, 0}}}));
    EXPECT_EQ(PlanBroom(BoardFromText("ab", "a.", "a")), Plan{});
    // Without an empty cell the b cannot step aside, so nothing is planned.
    EXPECT_EQ(PlanBroom(BoardFromText("a", "b", "a")), Plan{});
}

TEST(BoosterPlans, TheMagnetClosesACycleAndDropsOneTooLongForItsQuota) {
    const Board board = BoardFromText("bca", "abc");
    const DrawIndex first = [](int) { return 0; };
    // Each jewel goes to the cell the next one leaves, so the three moves complete three cells or
    // none; a quota of 2 therefore yields nothing.
    EXPECT_EQ(PlanMagnet(board, 12, first), (Plan{{{0, 0}, {2, 0}}, {{2, 0}, {1, 0}}, {{1, 0}, {0, 0}}}));
    EXPECT_EQ(PlanMagnet(board, 2, first), Plan{});
}

TEST(BoosterPlans, EveryPlanConservesJewelsAndKeepsItsPromiseOnRandomBoards) {
    std::mt19937 random(1);
    const DrawIndex draw = [&](int count) { return static_cast<int>(random() % count); };
    for (int round = 0; round < 200; ++round) {
        std::string picture(64, 'a');
        for (char& color : picture) color += draw(4);
        std::string jewels = picture, tray(12, '.');
        std::ranges::shuffle(jewels, random);
        // Fills slots from a random one down to 0 by swapping with random cells. Drawing an
        // emptied cell again leaves a gap in the tray.
        for (int slot = draw(12); slot >= 0; --slot) std::swap(tray[slot], jewels[draw(64)]);
        // Splits the 64 letters into rows of eight, from the back so that the earlier offsets stay
        // valid.
        for (int at = 56; at > 0; at -= 8) picture.insert(at, " "), jewels.insert(at, " ");
        const Board board = BoardFromText(picture, jewels, tray);

        const Board afterWand = Applied(board, PlanMagicWand(board, {1, 2}));
        // The jewels are a shuffle of the picture, so there are enough of each colour to complete
        // the area.
        for (GridPos at : GetCellsInArea(board, {1, 2}, 6, 6)) EXPECT_TRUE(afterWand.At(at).IsComplete());

        EXPECT_EQ(CountFreeSlots(Applied(board, PlanBroom(board))), 12);

        const Plan magnet = PlanMagnet(board, 12, draw);
        const Board afterMagnet = Applied(board, magnet);
        EXPECT_TRUE(!magnet.empty() && magnet.size() <= 12);
        for (const Move& move : magnet) EXPECT_TRUE(afterMagnet.At(move.to).IsComplete());
    }
}

TEST(SaveValidation, ASaveFitsOnlyWithTheLevelsJewelsEachOnAUsableCellOfItsOwn) {
    const Board start = BoardFromText("a.b", "b.a", std::string(24, '.'));
    // The first jewel is colour 1 on cell 0,0. The refused second ones are, in order: a wrong
    // colour, a taken cell, a hole, a place off the board, slot 12 with 12 unlocked, and a tray
    // position marked as a board cell.
    const std::pair<SavedJewelPlacement, bool> cases[] = {
        {{2, 0, 2, 0}, true},  {{2, 1, 11, -1}, true}, {{1, 0, 2, 0}, false},  {{2, 0, 0, 0}, false},
        {{2, 0, 1, 0}, false}, {{2, 0, 9, 99}, false}, {{2, 1, 0, -2}, false}, {{2, 0, 0, -1}, false},
    };
    for (int index = 0; const auto& [second, fits] : cases) {
        EXPECT_EQ(SaveFitsLevel({.Jewels = {{1, 0, 0, 0}, second}}, start, 12), fits) << index;
        ++index;
    }
    EXPECT_FALSE(SaveFitsLevel({.Jewels = {{1, 0, 0, 0}}}, start, 12));
    // The saved count is clamped to between 12 and 24 but not rounded to whole rows, as 15 shows.
    for (const auto& [saved, restored] : {std::pair{9, 12}, {15, 15}, {27, 24}}) {
        EXPECT_EQ(RestoredUnlockedSlots({.UnlockedBufferSlots = saved}, 24, false), restored);
    }
}

}  // namespace
}  // namespace brightmere::rules
