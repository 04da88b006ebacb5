/*
 * Builds the real board scene on a bare canvas, drives it by simulated touches, and reads it back
 * as text or as a verdict on its links. A `FakeFlow`, updated once a frame by a task on the
 * screen, takes the level from loading to play. `Play` chains the steps in the order they need:
 * leave the old screen, store the level, open the new screen, wait. Moves then end in `Settle`, so
 * that what is read next is a board at rest.
 */
#include "tests/game/board_test.h"

#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/asset_system.h"
#include "engine/input/input.h"
#include "engine/tasks/waits.h"
#include "engine/ui/ui_components.h"
#include "framework/assets/res_manager.h"
#include "framework/assets/resource_manager.h"
#include "framework/core/event_center.h"
#include "framework/framework_components.h"
#include "game/boosters/item_manager.h"
#include "game/game_components.h"
#include "game/levels/level_experiment_path_resolver.h"
#include "game/rules/tray_layout.h"
#include "tests/support/await.h"

namespace brightmere::testing {
namespace {

constexpr float BannerRoom = 160;
constexpr float ButtonSpacing = 260;
constexpr double ButtonRestSeconds = 0.6;

Task<> RunEachFrame(FakeFlow* flow) {
    while (true) {
        flow->Update();
        co_await NextFrame();
    }
}

// The inverse of `ColorOf`: colour 1 gives 'a', colour 3 gives 'c'. A missing cell and an empty
// one both give a dot.
char LetterOf(const GameCell* cell) {
    return cell && !cell->IsEmpty() ? static_cast<char>('a' + cell->OccupyingJewel()->ColorId() - 1) : '.';
}

// A booster in use counts as rest while the wand frame is up. Otherwise `Settle` would wait for a
// touch that the test has yet to make.
bool IsAtRest() {
    const GameController& controller = BoardTest::Controller();
    if (controller.IsAnyJewelMoving()) return false;
    return !ItemManager::Instance()->IsBoosterUseInProgress() || controller.MagicWandFrame();
}

}  // namespace

BoardTest::BoardTest() {
    RegisterUiComponents();
    RegisterFrameworkComponents();
    RegisterGameComponents();
    AssetSystem::Initialize();
    Await(*this, ResourceManager::Instance().InitPackageAsync());
    EventCenter::AddListener(EventType::LevelSuccess, Delegate<>(*this, &BoardTest::OnLevelSuccess));
}

void BoardTest::OpenScreen() {
    screen = MakeCanvas();
    ResManager::Instance().Instantiate("GameBoard", screen.Get());
    SceneObject& tray = *Level().bufferContainer;
    tray.SetAnchoredPosition(tray.AnchoredPosition() + Vec2{0, BannerRoom});
    // Columns count from -1, so the first buttons stand at x = -260, 0 and 260, all at y = 290.
    for (int column = -1; ItemType type : AllItemTypes) {
        SceneObject& button =
            *ResManager::Instance().Instantiate(fmt::format("{}Button", ToString(type)), screen.Get());
        // `ButtonOf` looks the button up by this name.
        button.SetName(std::string(ToString(type)));
        button.SetAnchors({0.5f, 0}, {0.5f, 0});
        button.SetAnchoredPosition({ButtonSpacing * column++, 2 * BannerRoom - 30});
    }
    // `FakeFlow::Update` does nothing outside the load stage, so a screen opened after a win would
    // stay unloaded without this reset.
    flow.stage = FakeFlow::Stage::Load;
    StartTask(*screen, RunEachFrame(&flow));
}

// The save comes before the destruction, while the level manager can still be reached. The frames
// run afterwards let the old scene go before another is opened.
void BoardTest::LeaveScreen() {
    Level().TrySaveLevelProgress();
    screen->Destroy();
    RunFrames();
}

void BoardTest::WaitForPlay() {
    ASSERT_TRUE(RunUntil([&] { return flow.stage != FakeFlow::Stage::Load && !Level().IsLevelLoading(); }));
}

// The old screen is left before the id changes, so its save is asked for under the level it
// belongs to.
void BoardTest::Play(int level) {
    if (screen) LeaveScreen();
    DataManager::SetLevelId(level);
    OpenScreen();
    WaitForPlay();
}

void BoardTest::Play(std::string_view picture, std::string_view jewels) {
    ReplaceLevelFile(TextLevel, picture, jewels);
    Play(TextLevel);
}

// Adds to the current overlay instead of starting a new one, so levels replaced earlier stay
// replaced.
void BoardTest::ReplaceLevelFile(int level, std::string text) {
    AssetOverlay overlay = AssetSystem::Overlay();
    overlay.texts[LevelExperimentPathResolver::GetNormalAddress(level)] = std::move(text);
    AssetSystem::SetOverlay(std::move(overlay));
    AssetSystem::UnloadUnusedAssets();
}

void BoardTest::ReplaceLevelFile(int level, std::string_view picture, std::string_view jewels) {
    const LevelData data = LevelFromText(picture, jewels);
    // Doubled braces print as single ones, and nested rows print as JSON arrays: "ab ba" becomes
    // [[1, 2], [2, 1]].
    ReplaceLevelFile(
        level, fmt::format(R"({{"grid":{{"width":{},"height":{}}},"completeBoard":{},"initialBoard":{}}})",
                           data.Grid.Width, data.Grid.Height, data.CompleteBoard, data.InitialBoard));
}

std::string BoardTest::BoardText() {
    const LevelGrid grid = Level().CurrentLevelData()->Grid;
    std::string text;
    for (int y = 0; y < grid.Height; ++y) {
        if (y > 0) text += ' ';
        for (int x = 0; x < grid.Width; ++x) text += LetterOf(Level().CellAt({x, y}));
    }
    return text;
}

// Slots are read until a position has no cell. Gaps between jewels stay, so "a.b.." is returned as
// "a.b". With no jewel at all, `npos` + 1 wraps to 0 and the text is empty.
std::string BoardTest::TrayText() {
    std::string text;
    for (int index = 0; const GameCell* slot = Level().CellAt(rules::SlotPosition(index)); ++index) {
        text += LetterOf(slot);
    }
    return text.substr(0, text.find_last_not_of('.') + 1);
}

int BoardTest::CountUsableSlots() {
    return static_cast<int>(std::ranges::count_if(Level().AllCells(), [](const auto& cell) {
        return cell->Type() == CellType::Buffer && !cell->IsLockedByProgression();
    }));
}

SceneObject& BoardTest::ButtonOf(ItemType type) const {
    return *screen->Find(ToString(type));
}

int BoardTest::CountPlayed(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(host.audio->Played(), sound));
}

// Frames run after each event, so that the press, the move and the release are not handled
// together in one frame.
void BoardTest::Drag(Vec2 from, Vec2 to) {
    engine->GetInput().FingerDown(0, from);
    RunFrames();
    engine->GetInput().FingerMove(0, to);
    RunFrames();
    engine->GetInput().FingerUp(0);
    RunFrames();
}

void BoardTest::Move(GridPos from, GridPos to) {
    TapCell(from);
    TapCell(to);
    Settle();
}

void BoardTest::Press(ItemType type) {
    Tap(ButtonOf(type).ScreenCenter());
    RunSeconds(ButtonRestSeconds);
}

void BoardTest::Settle() {
    ASSERT_TRUE(RunUntil(IsAtRest));
}

// Follows the links from cell to jewel, then from jewel to cell, since either may be wrong alone.
// `surplus` loses one for each board cell's expected colour and gains one for each jewel. If cells
// expect 1 and 2 but both jewels are of colour 1, colour 1 ends at +1 and is reported first.
AssertionResult BoardTest::BoardIsSound() {
    const bool atRest = !Controller().IsAnyJewelMoving();
    std::map<int, int> surplus;
    for (const auto& cell : Level().AllCells()) {
        if (cell->Type() == CellType::Board) --surplus[cell->ExpectedColorId()];
        if (cell->IsEmpty()) continue;
        if (cell != cell->OccupyingJewel()->CurrentCell() || cell->IsLockedByProgression()) {
            return AssertionFailure() << PrintToString(cell->GridPosition()) << " must not hold its jewel";
        }
    }
    for (const auto& jewel : Level().AllJewels()) {
        ++surplus[jewel->ColorId()];
        const GameCell* cell = jewel->CurrentCell();
        // A jewel in flight may be without a cell; at rest that is a failure.
        if (!cell && !atRest) continue;
        if (!cell || jewel != cell->OccupyingJewel())
            return AssertionFailure() << "a jewel has lost its cell";
        const float offset = Distance(jewel->GetObject().ScreenCenter(),
                                      GameController::GetJewelLogicalCenterScreenPos(*jewel));
        // A jewel may be drawn up to a third of a cell's size off its place and still count as
        // being on it.
        const float lifted = GameController::GetScreenSize(cell->GetObject()) / 3;
        if (atRest && (jewel->IsAnimatingLayoutMove() || offset > lifted)) {
            return AssertionFailure()
                   << "the jewel of " << PrintToString(cell->GridPosition()) << " is astray";
        }
    }
    for (const auto& [colorId, count] : surplus) {
        if (count != 0) return AssertionFailure() << "colour " << colorId << " is off by " << count;
    }
    return AssertionSuccess();
}

}  // namespace brightmere::testing
