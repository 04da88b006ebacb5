/*
 * Guards the cost of drawing: the largest level has to fit a budget of draw calls, and a screen at
 * rest must neither allocate memory nor change its picture.
 */
#include "engine/scene/scene.h"
#include "hosts/headless/offscreen_display.h"
#include "tests/play/play_test.h"
#include "tests/support/allocation_counter.h"

namespace brightmere::testing {
namespace {

constexpr size_t MaxDrawCalls = 16;
constexpr int LargestLevel = 60;

using ScreensTest = PlayTest;

TEST_F(ScreensTest, TheLargestLevelWithItsBannerIsCheapToDrawAndCostsNothingAtRest) {
    StartAtLevel(LargestLevel);
    Await("the banner", [](const drive::GameState& state) { return state.banner; });
    // Lets the entrance finish, so that what follows measures a still screen.
    player->Wait(4);
    OffscreenDisplay& display = player->GetHost().Display();
    EXPECT_LE(display.GetRenderer().Build(display.Viewport()).DrawCalls(), MaxDrawCalls);

    const size_t allocations = AllocationCount();
    player->Wait(10);
    // Ten seconds of frames without a single allocation.
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_FALSE(display.GetRenderer().IsStale());
}

TEST_F(ScreensTest, TheWinComesToRest) {
    StartAtLevel(5);
    WinLevel();
    player->Wait(12);
    // The revision must stand still once the win's animations are over.
    const uint64_t revision = Scene::Current().PictureRevision();
    player->Wait(1);
    EXPECT_EQ(Scene::Current().PictureRevision(), revision);
}

}  // namespace
}  // namespace brightmere::testing
