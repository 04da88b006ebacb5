/*
 * Checks how a tap becomes an ordered list of cells: which jewel or cell it means, which
 * neighbours belong to it, and in what order they move. Groups are collected from the tapped
 * position outwards, then the ordering functions rearrange that list in place according to the
 * priority mode. Hit ranking works on a plain grid with a step of 40, so distances can be read off
 * the tap coordinates. Ties are pinned down throughout, since the order decides which jewels
 * travel when there is not room for the whole group.
 */
#include <gmock/gmock.h>

#include "game/rules/groups.h"
#include "game/rules/hit_ranking.h"
#include "game/rules/move_order.h"
#include "game/rules/tray_layout.h"
#include "tests/game/board_text.h"

namespace brightmere::rules {
namespace {

using testing::BoardFromText;
using testing::ColorOf;
using Cells = std::vector<GridPos>;
using enum JewelPriorityMode;

constexpr GridOnScreen Grid40{.origin = {0, 0}, .step = {40, 40}, .side = 40};

TEST(Groups, ABoardGroupJoinsDiagonallyAndStopsAtCompleteAndFlyingJewels) {
    // The complete a at 2,0 touches both members of the group but neither joins it nor leads on to
    // the a at 3,0.
    const Board board = BoardFromText("bbab bbbb", "a.aa .a..", "a");
    EXPECT_THAT(GetBoardConnectedComponent(board, {0, 0}),
                ::testing::ElementsAre(GridPos{0, 0}, GridPos{1, 1}));
    EXPECT_EQ(GetBoardConnectedComponent(board, {2, 0}), Cells{});

    auto cells = BoardFromText("bbb", "aaa").Cells();
    // The flying middle jewel also cuts off the one behind it.
    cells[1].isJewelMoving = true;
    EXPECT_EQ(GetBoardConnectedComponent({cells, {}}, {0, 0}), (Cells{{0, 0}}));
}

TEST(Groups, ATrayRunSpreadsOutwardsWrapsRowsAndStopsAtGapsAndOtherColours) {
    const Board board = BoardFromText("a", ".", "aa.a.....bccccc#");
    EXPECT_EQ(TrayRun(board, SlotPosition(0)), (Cells{{0, -1}, {1, -1}}));
    // From slot 11 the run takes 10, then 12, 13 and 14, the last three on the second row. It ends
    // at the b in slot 9 and at the locked slot 15.
    EXPECT_EQ(TrayRun(board, SlotPosition(11)), (Cells{{11, -1}, {10, -1}, {0, -2}, {1, -2}, {2, -2}}));
}

TEST(Groups, ARegionFillsNearestFirstThenCounterClockwiseFromStraightUp) {
    const Board board = BoardFromText("aaaba aaaba aaaaa", "..... ..... ...b.");
    // Rows count downwards, so 1,0 is straight up from 1,1. The b jewel on 3,2 blocks the way to
    // the empty a cells of the last column.
    EXPECT_EQ(TargetRegion(board, {1, 1}, ColorOf('a')),
              (Cells{{1, 1}, {1, 0}, {0, 1}, {1, 2}, {2, 1}, {0, 0}, {0, 2}, {2, 2}, {2, 0}}));
}

TEST(MoveOrder, EachModeOrdersAFreshSelectionItsOwnWay) {
    const Board board = BoardFromText(".bc bcc", ".aa aaa");
    // The tapped cell has colour c, so grouping by cell colour takes the three c cells before the
    // two b cells. The first-row mode measures from 1,0 instead of from the tap.
    const std::pair<JewelPriorityMode, Cells> cases[] = {
        {Radial, {{1, 1}, {1, 0}, {0, 1}, {2, 1}, {2, 0}}},
        {ByCellColorGroups, {{1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 1}}},
        {FirstRowRadial, {{1, 0}, {1, 1}, {2, 0}, {0, 1}, {2, 1}}},
        {JewelPriorityMode{3}, {{1, 1}, {1, 0}, {0, 1}, {2, 1}, {2, 0}}},
    };
    for (const auto& [mode, expected] : cases) {
        Cells selection = GetBoardConnectedComponent(board, {1, 1});
        ApplyJewelPrioritySelectionSort(board, selection, {1, 1}, mode);
        EXPECT_EQ(selection, expected) << static_cast<int>(mode);
    }
}

TEST(MoveOrder, SmallSegmentsGoFirstOnlyInTheRadialModes) {
    const Board board = BoardFromText("bbbbbbbbbbbb", "aaa.aa.a.aa.");
    const Cells split{{1, 0}, {10, 0}, {0, 0}, {5, 0}, {9, 0}, {2, 0}, {7, 0}, {4, 0}};
    // The segments come by size: 7 alone, the pairs 4-5 and 9-10 with the left pair first, then 0
    // to 2. Inside a segment the selection's own order survives, hence 5 before 4.
    const Cells smallFirst{{7, 0}, {5, 0}, {4, 0}, {10, 0}, {9, 0}, {1, 0}, {0, 0}, {2, 0}};
    for (int value = 0; value < 4; ++value) {
        const JewelPriorityMode mode{value};
        Cells toTray = split, firstMove = split, laterMove = split;
        ApplyTrayTargetJewelOrdering(board, toTray, mode);
        // A count of 0 earlier moves leaves the order of the fresh selection alone in each mode.
        ApplyBoardOriginBatchJewelOrdering(firstMove, mode, 0);
        ApplyBoardOriginBatchJewelOrdering(laterMove, mode, 1);
        EXPECT_EQ(firstMove, split);
        EXPECT_EQ(laterMove, value % 2 == 0 ? smallFirst : split) << value;
        EXPECT_EQ(toTray, laterMove);
    }
}

TEST(MoveOrder, WithoutASmallSegmentATrayMoveSortsAroundTheFirstJewel) {
    const Board board = BoardFromText("bbbbbbb", "aaa.aaa");
    Cells selection{{4, 0}, {0, 0}, {1, 0}, {2, 0}, {6, 0}, {5, 0}};
    ApplyTrayTargetJewelOrdering(board, selection, Radial);
    // Both segments have three jewels, so distance from column 4 decides. Columns 2 and 6 are both
    // two away, and left goes before right.
    EXPECT_EQ(selection, (Cells{{4, 0}, {5, 0}, {2, 0}, {6, 0}, {1, 0}, {0, 0}}));
}

TEST(HitRanking, SmallGroupsReachFartherAndWinCloseCalls) {
    // Jewel centres lie at multiples of 40. The noted ranks fit a lone jewel's distance divided by
    // 1.8: 150 becomes 83 and beats a large group at 90, while 160 becomes 89 and loses to 80.
    const struct {
        const char* jewels;
        float tapX;
        std::optional<GridPos> hit;
    } cases[] = {
        {"a......bbbbb", 170, GridPos{0, 0}},  // Ranks 94 against out of reach.
        {"a.....bbbbb.", 150, GridPos{0, 0}},  // Ranks 83 against 90.
        {"a.....bbbbb.", 160, GridPos{6, 0}},  // Ranks 89 against 80.
        {"a..bbbbb....", 120, GridPos{3, 0}},
        {"abbb........", 22, GridPos{0, 0}},  // Just over the large group's edge.
        {"bbb.........", 180, GridPos{2, 0}},
        {"bbb.........", 181, std::nullopt},
        {"a...b.......", 80, GridPos{0, 0}},  // The first wins a tie.
        {"zzz.........", 40, std::nullopt},
    };
    // A group of three is hit up to 100 from a centre: the last b sits at 80, so a tap at 180
    // counts and one at 181 does not.
    for (const auto& [jewels, tapX, hit] : cases) {
        const Board board = BoardFromText("zzzzzzzzzzzz", jewels);
        EXPECT_EQ(ResolveBoardJewelForSelection(board, Grid40, {tapX, 0}), hit) << jewels << " at " << tapX;
    }
    EXPECT_FLOAT_EQ(GetBoardJewelClickThreshold(30, 3), 96);
}

TEST(HitRanking, TheLaterTargetCellWinsATie) {
    const Board board = BoardFromText("abaaaaa", "...bbbb");
    // The empty a cells 0 and 2 are both 40 away from this tap; one unit to the left, cell 0 is
    // nearer.
    EXPECT_EQ(FindTargetCell(board, Grid40, {40, 0}, ColorOf('a')), (GridPos{2, 0}));
    EXPECT_EQ(FindTargetCell(board, Grid40, {39, 0}, ColorOf('a')), (GridPos{0, 0}));
    EXPECT_EQ(FindTargetCell(board, Grid40, {181, 0}, ColorOf('a')), std::nullopt);
}

TEST(HitRanking, ATrayTapCountsLockedSlotsAsEmptyButNeverNamesThem) {
    const Board board = BoardFromText("a", ".", "ab.#");
    const auto aimsAtJewel = [&](float x) {
        return GetBufferEmptyCategoryVsFilledProximity(board, Grid40, {x, -40}).IsNearerToFilled();
    };
    const auto closest = [&](float x, SlotFilter filter) {
        return TryFindClosestUnlockedBufferCell(board, Grid40, {x, -40}, filter);
    };
    EXPECT_TRUE(aimsAtJewel(59));
    // At 60 the b of slot 1 and the empty slot 2 are both 20 away. A tie does not count as aiming
    // at a jewel, although the search over any slot names the earlier one, slot 1.
    EXPECT_FALSE(aimsAtJewel(60));
    EXPECT_EQ(closest(60, SlotFilter::Any), SlotPosition(1));
    // The tap is right on the locked slot 3, yet the answer is its unlocked neighbour.
    EXPECT_EQ(closest(120, SlotFilter::Any), SlotPosition(2));
    EXPECT_EQ(closest(120, SlotFilter::OccupiedOnly), SlotPosition(1));
    EXPECT_EQ(closest(0, SlotFilter::EmptyOnly), SlotPosition(2));
}

}  // namespace
}  // namespace brightmere::rules
