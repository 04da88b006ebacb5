#include "engine/scene/scene.h"
#include "hosts/headless/offscreen_display.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

constexpr size_t MaxDrawCalls = 16;

class ScreensTest : public PlayTest {
protected:
    /// Whether a second goes by without a frame to draw.
    bool IsAtRest() {
        const uint64_t revision = Scene::Current().PictureRevision();
        player->Wait(1);
        return Scene::Current().PictureRevision() == revision;
    }
};

TEST_F(ScreensTest, TheGameScreenIsCheapToDrawAndItAndTheWinComeToRest) {
    options.screen = {270, 480};
    StartAtLevel(5);
    OffscreenDisplay& display = player->GetHost().Display();
    EXPECT_LE(display.GetRenderer().Build(display.Viewport()).DrawCalls(), MaxDrawCalls);
    EXPECT_TRUE(IsAtRest());

    WinLevel();
    player->Wait(12);
    EXPECT_TRUE(IsAtRest());
}

}  // namespace
}  // namespace brightmere::testing
