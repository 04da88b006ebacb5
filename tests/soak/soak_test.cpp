/*
 * Gives a test its random circumstances and a sensible player to get through them. The fixture's
 * dice choose the screen first, then for each run the service files, the engine's seed and the
 * seed of the dice for playing. `PlayOnUntil` loops over reading the state, tapping what `WiseTap`
 * advises, checking the board and running frames.
 */
#include "tests/soak/soak_test.h"

#include <cstdlib>
#include <iostream>
#include <numeric>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/screen.h"
#include "flow/guides/gameplay_guide_controller.h"
#include "flow/screens/game_panel.h"
#include "tests/soak/board_checks.h"
#include "tests/soak/random_world.h"
#include "tests/soak/wise_tap.h"
#include "tools/drive/answers.h"

namespace brightmere::testing {
namespace {

/// Without a jewel put in its place, a screen counts as stuck after this long.
constexpr double PatienceSeconds = 90;
constexpr int FramesBetweenLooks = 20;
constexpr int WheelSteps = 12;

bool AsksForZoom() {
    const auto* guide = GameplayGuideController::Instance();
    return guide && guide->IsLevel2ZoomGuideActive();
}

}  // namespace

SoakTest::SoakTest() {
    options.screen = dice.Among<ScreenSize>({{1080, 1920}, {1080, 1920}, {1080, 2400}, {1536, 2048}});
}

SoakTest::~SoakTest() {
    // Asked in the destructor, when the test body is over and its failures are known.
    if (!HasFailure()) return;
    const std::string_view suite = UnitTest::GetInstance()->current_test_suite()->name();
    std::cerr << fmt::format("To repeat it: SOAK_SEED={} soak_tests --gtest_filter='{}.*'\n", GetParam(),
                             suite);
}

Dice SoakTest::PrepareRun() {
    WriteRandomServices(dice, options.dataDir);
    options.seed = dice.NextSeed();
    // Separate dice for playing, so however many throws the play takes, the next `PrepareRun`
    // draws the same circumstances.
    return Dice(dice.NextSeed());
}

void SoakTest::PlayOnUntil(std::string_view what, const Condition& condition) {
    // The debug panel can hide the very button that a tutorial waits for.
    if (GamePanel* screen = GamePanel::Instance(); screen && !screen->DebugSettingAndItemVisible())
        screen->DebugToggleSettingAndItemVisibility();

    double lastProgress = player->GetHost().RealTime();
    int completed = 0;
    for (drive::GameState state = State(); !condition(state); state = State()) {
        const double now = player->GetHost().RealTime();
        if (state.board && std::exchange(completed, state.board->completedJewels) < completed)
            lastProgress = now;
        if (now > lastProgress + PatienceSeconds) {
            // Emptied to keep every cell of the board out of the error message.
            if (state.board) state.board->cells.clear();
            throw std::runtime_error(fmt::format("stuck before {}: {}", what, drive::ToJson(state).dump()));
        }
        // A zoomed board has cells under the buttons and the tray.
        const bool isZoomed = state.board && state.board->zoom > 1 && state.popups.empty() && !state.wand;
        // The zoom guide comes first: while it is active the wheel turns one step its way, even on
        // a zoomed board, as turning back would work against it.
        if (AsksForZoom() || isZoomed) player->Wheel(Screen::Size() / 2, AsksForZoom() ? 1 : -WheelSteps);
        // Without a tap the loop just lets frames pass and looks again.
        if (const auto tap = WiseTap(state)) player->Tap(*tap);
        CheckBoard();
        player->RunFrames(FramesBetweenLooks);
    }
}

std::vector<int> Seeds(int count) {
    // The variable overrides `count` altogether, and `std::stoi` throws if it doesn't start with a
    // number.
    if (const char* seed = std::getenv("SOAK_SEED")) return {std::stoi(seed)};
    std::vector<int> seeds(count);
    std::iota(seeds.begin(), seeds.end(), 1);
    return seeds;
}

}  // namespace brightmere::testing
