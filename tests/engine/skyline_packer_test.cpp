/*
 * Checks that the packer places rectangles inside its square without overlap, wastes little of it,
 * and refuses what does not fit. Both tests keep placing into one packer, because a result depends
 * on everything placed before.
 */
#include "engine/draw/skyline_packer.h"

#include <gmock/gmock.h>

namespace brightmere::testing {
namespace {

using ::testing::Optional;

// Rectangles that merely share an edge do not overlap: one from 0 to 10 and one starting at 10
// fail the strict comparison.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Pictures of each size come in turn, as a sprite's do while it grows, and then the next size.
TEST(SkylinePackerTest, PicturesOfManySizesFillMostOfTheSquareWithoutOverlapping) {
    constexpr int Side = 1024;
    SkylinePacker packer(Side);
    std::vector<SDL_Rect> placed;
    for (int round = 0;; ++round) {
        const int size = std::array{15, 29, 40, 55, 77, 108, 152, 213}[round % 8];
        // Heights vary by up to two pixels against the width, so that neighbours do not line up
        // evenly.
        const auto place = packer.Place(size, size + round % 3);
        if (!place) break;
        placed.push_back(*place);
    }
    long area = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const SDL_Rect& rect = placed[i];
        ASSERT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= Side && rect.y + rect.h <= Side) << i;
        for (size_t j = 0; j < i; ++j) ASSERT_FALSE(Overlap(rect, placed[j])) << i << " and " << j;
        area += long{rect.w} * rect.h;
    }
    // Rows of one height each took less than 0.6 of it.
    EXPECT_GT(static_cast<double>(area) / (Side * Side), 0.7);
    // The refusal that ended the loop concerned one larger size; the packer must still serve
    // smaller ones.
    EXPECT_THAT(packer.Place(8, 8), Optional(::testing::Field(&SDL_Rect::w, 8))) << "small gaps are used";
}

TEST(SkylinePackerTest, TheWholeSquareCanBeTakenAndNothingLarger) {
    SkylinePacker packer(64);
    EXPECT_EQ(packer.Place(65, 1), std::nullopt);
    EXPECT_EQ(packer.Place(0, 4), std::nullopt);
    ASSERT_TRUE(packer.Place(64, 40));
    // A strip of 64 by 24 is left, so a height of 25 is one too many.
    EXPECT_EQ(packer.Place(33, 25), std::nullopt);
    const auto left = packer.Place(32, 24);
    const auto right = packer.Place(32, 24);
    ASSERT_TRUE(left && right);
    // The strip starts at y 40, so the two halves lie at x 0 and x 32, and the second gives 72.
    // The refusals above must have used up no room.
    EXPECT_EQ(right->x + right->y, 32 + 40) << "beside the first, not under it";
    EXPECT_EQ(packer.Place(1, 1), std::nullopt);
}

}  // namespace
}  // namespace brightmere::testing
