/*
 * Walks over the live board and compares what its jewels, cells, flight counters, selection and
 * tray say about each other, and throws at the first contradiction. CheckBoard runs the checks
 * that hold in mid-flight too. CheckBoardAtRest first requires that nothing flies, then runs
 * CheckBoard, and adds the checks on pictures and tray while the stage is in play. That order
 * matters, as the later checks build on what the earlier ones have shown.
 */
#include "tests/soak/board_checks.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/level_parts.h"
#include "game/seams/stage_seam.h"

namespace brightmere::testing {
namespace {

constexpr float StrayPixels = 1;
constexpr float StrayScale = 0.01f;

// With a cell, the message ends in its place on the grid, as in "the tray has a gap, at 2, 0".
void Require(bool holds, std::string_view fault, const GameCell* cell = nullptr) {
    if (holds) return;
    if (!cell) throw std::runtime_error(std::string(fault));
    const auto [x, y] = cell->GridPosition();
    throw std::runtime_error(fmt::format("{}, at {}, {}", fault, x, y));
}

// Null while there is no level, or while it is loading or not ready, when a board that is half
// built would look broken.
const LevelParts* WholeLevel() {
    const LevelManager* level = LevelManager::Instance();
    return level && level->IsBoardReadyForGameplay() && !level->IsLevelLoading() ? &level->Parts() : nullptr;
}

// Counts a color up for each place in the starting layout and down for each jewel, so that 0 has
// to remain. Three places and two jewels leave 1, a jewel lost; a fourth jewel would leave -1, one
// made.
void CheckJewelsAreConserved(const LiveBoard& board) {
    std::map<int, int> missing;
    for (const auto& row : board.Level()->InitialBoard) {
        // An empty place adds 0 but still makes an entry, so a jewel that has turned to NoColor is
        // caught as well.
        for (const int color : row) missing[color] += color != NoColor;
    }
    for (const auto& jewel : board.AllJewels()) --missing[jewel->ColorId()];
    for (const auto& [color, count] : missing) Require(count == 0, "a jewel was lost or made");
}

void CheckLinks(const LiveBoard& board) {
    // Goes up for a jewel that has a cell and down for a cell that has a jewel. Below 0 at the
    // end, some cell holds a jewel that AllJewels does not know.
    int seated = 0;
    for (const auto& jewel : board.AllJewels()) {
        const GameCell* cell = jewel->CurrentCell();
        Require(cell || jewel->IsAnimatingLayoutMove(), "a jewel has neither a cell nor a flight");
        Require(!cell || jewel == cell->OccupyingJewel(), "a jewel's cell holds another", cell);
        seated += cell != nullptr;
    }
    for (const auto& cell : board.AllCells()) {
        const Jewel* jewel = cell->OccupyingJewel();
        if (!jewel) continue;
        Require(cell == jewel->CurrentCell(), "a cell's jewel is on another", cell.Get());
        --seated;
    }
    Require(seated == 0, "a cell holds a jewel that is not in the level");
}

// Counts the flying jewels by their own flags and holds the counters against that, since a counter
// that is off by one would stay so.
void CheckCounters(const LevelParts& level) {
    const auto flying = std::ranges::count_if(level.board.AllJewels(), &Jewel::IsAnimatingLayoutMove);
    const int inTray = level.flights.BufferTrayLayoutAnimationCount();
    Require(level.flights.ActiveAnimationCount() == flying, "the flight counter is off");
    Require(inTray >= 0 && inTray <= flying, "the tray's flight counter is off");
}

void CheckSelection(const LiveBoard& board) {
    const auto& selection = GameController::Instance()->SelectedJewels();
    for (const auto& jewel : selection) {
        Require(jewel->IsSelected(), "the selection holds a jewel that is not lifted", jewel->CurrentCell());
        Require(jewel->CurrentCell() && !jewel->IsComplete(), "a selected jewel cannot be moved");
    }
    // The loop has shown that what is selected is lifted, so equal counts leave no lifted jewel
    // outside the selection.
    Require(std::ranges::count_if(board.AllJewels(), &Jewel::IsSelected) == std::ssize(selection),
            "a lifted jewel is not in the selection");
}

void CheckPictures(const LiveBoard& board) {
    for (const auto& jewel : board.AllJewels()) {
        if (jewel->IsSelected()) continue;
        // Not null here: the caller has shown that nothing flies, and CheckLinks allows a jewel to
        // be without a cell only in flight.
        const GameCell* cell = jewel->CurrentCell();
        const SceneObject& picture = jewel->GetObject();
        Require(Distance(picture.ScreenCenter(), cell->GetObject().ScreenCenter()) < StrayPixels,
                "a jewel is seen away from its cell", cell);
        Require(Distance(picture.LocalScale(), Vec2::All(1)) < StrayScale, "a jewel is out of shape", cell);
    }
}

void CheckTray(const BufferTray& tray) {
    const auto parked = std::ssize(tray.CollectBufferTrayJewels());
    for (int index = 0; const GameCell* slot = tray.Slot(index); ++index) {
        // Jewels fill the tray from the front: with 3 parked, the slots 0 to 2 are taken and those
        // from 3 on are empty.
        Require(slot->IsEmpty() == (index >= parked), "the tray has a gap", slot);
        Require(slot->IsEmpty() || !slot->IsLockedByProgression(), "a locked slot holds a jewel", slot);
        Require(index < tray.UnlockedBufferSlots() || slot->IsLockedByProgression(),
                "a slot is open that was not earned", slot);
    }
}

}  // namespace

void CheckBoard() {
    const LevelParts* level = WholeLevel();
    if (!level) return;
    CheckJewelsAreConserved(level->board);
    CheckLinks(level->board);
    CheckCounters(*level);
    CheckSelection(level->board);
}

void CheckBoardAtRest() {
    const LevelParts* level = WholeLevel();
    if (!level) return;
    Require(level->flights.ActiveAnimationCount() == 0, "the jewels do not come to rest");
    CheckBoard();
    // Outside the play state, pictures and tray may be on their way to something else, and a
    // finished picture is no fault.
    if (!StageSeam::Current().IsInPlayState()) return;
    CheckPictures(level->board);
    CheckTray(level->tray);
    Require(level->board.CountCompleteCells() < level->board.CountTargetCells(),
            "the picture is finished, but the level is not won");
}

}  // namespace brightmere::testing
