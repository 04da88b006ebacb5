/*
 * Answers questions about the current board by scanning the level manager's cells and jewels anew
 * on each call, with no result kept in between. GuidedJewel and GuidedSeat tie a step to one
 * search, and IsStepPlayable combines such searches with the player's selection to tell whether
 * the step can be carried out. A board jewel is a target only while its cell is not complete, so
 * finished cells drop out by themselves.
 */
#include "flow/guides/guide_targets.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/level_manager.h"
#include "game/rules/grid.h"

namespace brightmere::GuideTargets {
namespace {

constexpr int Red = GameplayGuideConsts::Level1RedColorId;
constexpr int Blue = GameplayGuideConsts::Level1BlueColorId;

// The static empty list lets this return a reference without a level manager too, so loops over it
// simply run zero times.
const std::vector<Handle<GameCell>>& Cells() {
    static const std::vector<Handle<GameCell>> None;
    return LevelManager::Instance() ? LevelManager::Instance()->AllCells() : None;
}

// Accepts null, so a cell looked up by position can be passed unchecked. The test for an empty
// cell must come before the jewel's colour is read.
bool HoldsMisplaced(const GameCell* cell, int colorId) {
    return cell && cell->Type() == CellType::Board && !cell->IsEmpty() && !cell->IsComplete() &&
           cell->OccupyingJewel()->ColorId() == colorId;
}

bool IsOpenSlot(const GameCell& cell) {
    return cell.Type() == CellType::Buffer && !cell.IsLockedByProgression();
}

// The predicate is given null for an empty slot and has to allow for it.
template <class Predicate>
bool AnyOpenSlot(Predicate matches) {
    return std::ranges::any_of(
        Cells(), [&](const auto& cell) { return IsOpenSlot(*cell) && matches(cell->OccupyingJewel()); });
}

// Compares columns only, and a tie replaces the best so far. Preferring the right, columns 2, 5,
// 5, 3 in turn give the differences 3, 0 and -2 after the first, so the second 5 is chosen.
bool IsFartherOut(const GameCell& cell, const GameCell* best, bool preferMaxX) {
    if (!best) return true;
    const int ahead = cell.GridPosition().x - best->GridPosition().x;
    return preferMaxX ? ahead >= 0 : ahead <= 0;
}

}  // namespace

Jewel* FindBoardJewel(int colorId, bool preferMaxX) {
    if (!LevelManager::Instance()) return nullptr;
    const GameCell* best = nullptr;
    for (const auto& jewel : LevelManager::Instance()->AllJewels()) {
        // A jewel without a cell gives null here and is passed over by HoldsMisplaced.
        const GameCell* cell = jewel->CurrentCell();
        if (HoldsMisplaced(cell, colorId) && IsFartherOut(*cell, best, preferMaxX)) best = cell;
    }
    return best ? best->OccupyingJewel() : nullptr;
}

GameCell* FindEmptySeat(int expectedColorId, bool preferMaxX) {
    GameCell* best = nullptr;
    for (const auto& cell : Cells()) {
        const bool isSeat =
            cell->Type() == CellType::Board && cell->IsEmpty() && cell->ExpectedColorId() == expectedColorId;
        if (isSeat && IsFartherOut(*cell, best, preferMaxX)) best = cell.Get();
    }
    return best;
}

JewelList GetBoardEightConnectedSameColor(const Jewel& seed) {
    const LevelManager* level = LevelManager::Instance();
    if (!level || !HoldsMisplaced(seed.CurrentCell(), seed.ColorId())) return {};
    rules::GridBounds bounds;
    // The bounds must take in all the cells before the set of visited positions is built from
    // them.
    for (const auto& cell : Cells()) bounds.Include(cell->GridPosition());
    rules::GridSet taken(bounds);
    const auto belongs = [&](GridPos at) { return HoldsMisplaced(level->CellAt(at), seed.ColorId()); };

    JewelList group;
    for (const GridPos at : rules::Flood(seed.CurrentCell()->GridPosition(), taken, belongs)) {
        group.emplace_back(level->CellAt(at)->OccupyingJewel());
    }
    return group;
}

bool HasBufferJewelsInLayoutAnimation() {
    return AnyOpenSlot([](const Jewel* jewel) { return jewel && jewel->IsAnimatingLayoutMove(); });
}

// The first jewel speaks for the whole selection, and an empty selection is not on the board.
bool IsSelectionOnBoard(const JewelList& selection) {
    const GameCell* cell = selection.empty() ? nullptr : selection.front()->CurrentCell();
    return cell && cell->Type() == CellType::Board;
}

// The steps pick up from one side and fill from the other: red from the right and blue from the
// left here, while GuidedSeat takes blue seats from the right and red ones from the left.
Jewel* GuidedJewel(GuidePhase step) {
    if (step == GuidePhase::Level1_Step1) return FindBoardJewel(Red, true);
    if (step == GuidePhase::Level1_Step3) return FindBoardJewel(Blue, false);
    return nullptr;
}

GameCell* GuidedSeat(GuidePhase step) {
    if (step == GuidePhase::Level1_Step4) return FindEmptySeat(Blue, true);
    if (step == GuidePhase::Level1_Step6) return FindEmptySeat(Red, false);
    return nullptr;
}

std::optional<Vec2> BufferFirstRowCenter() {
    // Slots unlock in order, so whenever any is open, one of the first row is.
    constexpr int FirstRowY = -1;
    Vec2 sum;
    float count = 0;
    for (const auto& cell : Cells()) {
        // Locked slots are left out, so the centre follows the open part of the row: open slots at
        // x 1, 2 and 3 give 2, whatever lies locked at 4.
        if (!IsOpenSlot(*cell) || cell->GridPosition().y != FirstRowY) continue;
        sum += cell->GetObject().WorldPosition();
        ++count;
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

bool IsStepPlayable(GuidePhase step, const JewelList& selection) {
    const auto trayHasRoom = [] { return AnyOpenSlot([](const Jewel* jewel) { return !jewel; }); };
    const auto trayHasRed = [] {
        return AnyOpenSlot([](const Jewel* jewel) { return jewel && jewel->ColorId() == Red; });
    };
    // Reading front() of an empty selection would be undefined, so NoColor stands in for it, and
    // the steps that need held jewels then fail.
    const int held = selection.empty() ? NoColor : selection.front()->ColorId();
    const bool onBoard = IsSelectionOnBoard(selection);
    switch (step) {
        // Picking up is pointless unless the jewels can be put down afterwards, so this also asks
        // for a free tray slot, as step 3 asks for an empty blue seat.
        case GuidePhase::Level1_Step1: return GuidedJewel(step) && trayHasRoom();
        case GuidePhase::Level1_Step2: return held == Red && onBoard && trayHasRoom();
        case GuidePhase::Level1_Step3: return GuidedJewel(step) && FindEmptySeat(Blue, true);
        case GuidePhase::Level1_Step4: return held == Blue && onBoard && GuidedSeat(step);
        // Jewels that are still held keep the tray shut until they have been placed.
        case GuidePhase::Level1_Step5:
            // With blue jewels held on the board, an empty blue seat is needed as well. With
            // nothing held, or with jewels held in the tray, onBoard is false and that condition
            // falls away.
            return trayHasRed() && FindEmptySeat(Red, false) && (!onBoard || FindEmptySeat(held, true));
        case GuidePhase::Level1_Step6: return held == Red && !onBoard && GuidedSeat(step);
        // Inactive and the zoom end up here, so false says something only about the six level-1
        // steps.
        default: return false;
    }
}

}  // namespace brightmere::GuideTargets
