/*
 * Checks the pure geometry of the board against figures worked out by hand: its size and place on
 * the screen, the wand frame, the outline around the picture, and the rings of the celebration.
 * Pictures are written as text and traced at 10 units to a cell, with the origin at the board's
 * centre and y pointing up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/rules/board_layout.h"
#include "game/rules/celebration.h"
#include "game/rules/completion.h"
#include "game/rules/outline.h"
#include "tests/game/board_text.h"

namespace brightmere::rules {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

constexpr ScreenRoom TallPhone{{1080, 2340}, 2340, 0, 2340, 196};

/// Each piece as "shape x,y turn", at 10 units to a cell; straight pieces end in their length.
std::vector<std::string> Outline(std::string_view picture) {
    std::vector<std::string> pieces;
    // The picture also serves as the jewels, because a level needs both boards to be free of
    // faults.
    for (const OutlineBatch& batch : TraceOutline(testing::LevelFromText(picture, picture), 10, 20)) {
        for (const auto& [shape, at, size, turn] : batch) {
            const char* names[] = {"across", "down", "convex", "concave"};
            const std::string turned = turn.mirrorX   ? "mx"
                                       : turn.mirrorY ? "my"
                                                      : fmt::to_string(turn.degrees);
            pieces.push_back(fmt::format("{} {},{} {}", names[static_cast<int>(shape)], at.x, at.y, turned));
            // Straight shapes come first in the enumeration. Their length is in `size.y` even when
            // they run across, since those are turned by a quarter.
            if (shape <= OutlineShape::Vertical) pieces.back() += fmt::format(" {}", size.y);
        }
    }
    return pieces;
}

TEST(BoardLayout, TheBoardIsAsLargeAsTheRoomBetweenHeaderAndTrayAllows) {
    const BoardLayout wide = LayOutBoard({10, 12}, TallPhone);
    EXPECT_EQ(wide.containerSize, (Vec2{1000, 1200}));
    // The room runs from 659 to 2090, which is 1431 high, and the board is anchored at its middle.
    // Twelve rows could be 119.25 each, so it is not the height that holds the cell to 100 here;
    // with twenty rows below, it is.
    EXPECT_FLOAT_EQ(wide.anchorY, (2090 + 659) / 2.0f / 2340);
    EXPECT_FLOAT_EQ(wide.maxZoom, 1.5f);
    // From the left, 1.5 cells of 100 less half of 1000 is -350; from the top, 600 less 2.5 cells
    // is 350.
    EXPECT_EQ(wide.CellPosition({1, 2}), (Vec2{-350, 350}));
    EXPECT_FLOAT_EQ(LayOutBoard({5, 20}, TallPhone).cellSize, 1431 / 20.0f);
    EXPECT_FLOAT_EQ(LayOutBoard({5, 20}, {{1080, 2340}, 1170, 50, 1070, 196}).cellSize, 1231 / 20.0f);
    // Even a screen this low leaves a cell size above zero.
    EXPECT_FLOAT_EQ(LayOutBoard({4, 4}, {{1500, 600}, 600, 0, 600, 196}).cellSize, 0.25f);
    // The limit is half of what the zoom adds: 1000 * (2 - 1) / 2 = 500, and 400 for the height.
    EXPECT_EQ(ClampPan({900, -900}, {1000, 800}, 2), (Vec2{500, -400}));
    // At 1.01 the limits would be 5 and 4, which allow {3, 3}; a zoom this close to 1 counts as
    // none.
    EXPECT_EQ(ClampPan({3, 3}, {1000, 800}, 1.01f), Vec2{});
}

TEST(BoardLayout, TheWandFrameStartsCentredAndSnapsToWholeCellsOnTheBoard) {
    // The frame spans 6 by 6 cells. Half the spare room is rounded down, (9 - 6) / 2 to 1 and (15
    // - 6) / 2 to 4, and a board smaller than the frame starts it at 0.
    EXPECT_EQ(CenteredWandTopLeft({9, 15}), (GridPos{1, 4}));
    EXPECT_EQ(CenteredWandTopLeft({4, 7}), (GridPos{0, 0}));
    const BoardLayout layout = LayOutBoard({10, 12}, TallPhone);
    const Vec2 center = WandFrameCenter(layout, {2, 3});
    EXPECT_EQ(center, Vec2{});
    EXPECT_EQ(SnapWandTopLeft(layout, center + Vec2{50, -50}),
              (GridPos{2, 4}));  // Halves go to the even cell.
    // Held on the board: the last column it can start in is 10 - 6 = 4.
    EXPECT_EQ(SnapWandTopLeft(layout, {5000, 5000}), (GridPos{4, 0}));
}

TEST(Outline, StraightsLeaveRoomForCornersThatFaceTheirCells) {
    // The row is 30 wide, and each corner takes 5 from both edges it joins, which leaves straights
    // of 20. The short sides, 10 long, are used up by their corners.
    EXPECT_THAT(Outline("aaa"), ElementsAre("across 0,5 -90 20", "across 0,-5 -270 20", "convex -15,5 0",
                                            "convex 15,5 mx", "convex -15,-5 my", "convex 15,-5 180"));
    EXPECT_THAT(Outline("a. aa"), IsSupersetOf({"down -10,0 0 10", "concave 0,0 my"}));
    EXPECT_THAT(Outline("a. .a"), IsSupersetOf({"concave 0,0 my", "concave 0,0 mx"}));
    // Where two cells touch at a point there are two concave pieces; the other six are the three
    // outer corners of each cell.
    EXPECT_EQ(Outline("a. .a").size(), 8u);
    EXPECT_THAT(Outline("aaa a.a aaa"),
                IsSupersetOf({"down 15,0 -180 20", "concave -5,5 0", "concave 5,-5 180"}));
}

TEST(Outline, TheWorkIsSpreadOverFrames) {
    const char* dots = "a.a.a.a.a.a";
    std::vector<std::size_t> sizes;
    for (const OutlineBatch& batch : TraceOutline(testing::LevelFromText(dots, dots), 10, 20)) {
        sizes.push_back(batch.size());
    }
    // Six lone cells have four corners each and no straights, 24 pieces in all. Batches without
    // pieces still count.
    EXPECT_THAT(sizes, ElementsAre(0, 0, 0, 20, 4));
}

TEST(Completion, ColoursCompleteOneByOneAndRingsSpreadFromThePicturesCentre) {
    const Board playing = testing::BoardFromText("abbc", "ab.c", "b");
    // Colour 2 is left out because one of its two jewels is still in the tray.
    EXPECT_EQ(FullyCompleteColors(playing), (std::set{1, 3}));
    EXPECT_FALSE(IsEntireBoardSatisfiedNow(playing));
    // A picture made of holes alone does not count as won.
    EXPECT_FALSE(IsEntireBoardSatisfiedNow(testing::BoardFromText(".", ".", "..")));

    const char* picture = ".aaaaaa .aaaaaa .aaaaaa";
    const Board won = testing::BoardFromText(picture, picture, "..");
    const GridBounds center = TryGetBoardCelebrationCenterRect(won).value();
    EXPECT_TRUE(IsEntireBoardSatisfiedNow(won));
    // The centre is that of the filled columns 1 to 6, not of the grid: an even count gives the
    // two middle columns 3 and 4, and three rows give row 1.
    EXPECT_EQ(center.min, (GridPos{3, 1}));
    EXPECT_EQ(center.max, (GridPos{4, 1}));
    // The larger of the two distances counts: 6 - 4 = 2 across against 1 down. It is also the
    // outermost ring, hence the 2 in the delay below.
    EXPECT_EQ(GetCelebrationChebyshevRingFromCenterRect({6, 0}, center), 2);
    EXPECT_NEAR(GetWholeLevelCelebrationEndDelayAfterPlayWholeLevelStart(won), (2 * 4 + 29) / 60.0f, 1e-6);
}

}  // namespace
}  // namespace brightmere::rules
