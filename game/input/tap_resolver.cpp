/*
 * Decides what a tap means from where it fell and what is selected, then acts through the
 * selection and the mover. Repeats are dropped first, then taps that a running guide swallows; the
 * rest go to the tray if its container holds the point, else to the board. Both paths search a
 * snapshot with the rules and turn the position found back into a live cell or jewel. The guide
 * can still veto the outcome there.
 */
#include "game/input/tap_resolver.h"

#include "framework/audio/vibrate_utils.h"
#include "game/boosters/item_manager.h"
#include "game/data/const.h"
#include "game/level_parts.h"
#include "game/moves/batch_mover.h"
#include "game/moves/selection.h"
#include "game/progress/game_session_stats.h"
#include "game/seams/booster_guide_seam.h"
#include "game/seams/guide_seam.h"

namespace brightmere {
namespace {

constexpr float SameTapPx = 2;

bool IsWandBeingTaught() {
    return ItemManager::IsCastingMagicWand() &&
           !BoosterGuideSeam::Current().HasCompletedUseTutorial(ItemType::MagicWand);
}

void Vibrate() {
    VibrateUtils::Vibrate(Const::VibrationLevelSelection);
}

}  // namespace

void TapResolver::HandleClick(Vec2 tap) {
    // Comes first, since a tap delivered twice would otherwise select a group and at once drop it
    // again.
    if (IsRepeat(tap)) return;
    GameSessionStats::NotifyPlayerActivity();
    if (IsWandBeingTaught() || GuideSeam::Current().IsLevel2ZoomGuideActive()) return;
    if (level_.board.Layers().bufferContainer->ContainsScreenPoint(tap)) {
        TapTray(tap);
    } else {
        TapBoard(tap);
    }
}

bool TapResolver::IsRepeat(Vec2 tap) {
    // Both tests must hold: two taps in one frame but 50 px apart are two taps, and so are two on
    // the same spot in different frames.
    if (Time::FrameCount() == lastHandleClickFrame && Distance(tap, lastHandleClickScreenPos) < SameTapPx)
        return true;
    lastHandleClickFrame = Time::FrameCount();
    lastHandleClickScreenPos = tap;
    return false;
}

void TapResolver::TapTray(Vec2 tap) {
    // Flights that touch the tray block taps on the tray, but not those on the board.
    if (level_.flights.BufferTrayLayoutAnimationCount() > 0) return;
    const rules::Board board = level_.board.Snapshot();
    const rules::GridOnScreen tray = level_.tray.OnScreen();
    const auto closest = [&](rules::SlotFilter filter) {
        const auto at = rules::TryFindClosestUnlockedBufferCell(board, tray, tap, filter);
        return at ? level_.board.CellAt(*at) : nullptr;
    };
    const GameCell* nearest = closest(rules::SlotFilter::Any);
    GameCell* nearestEmpty = closest(rules::SlotFilter::EmptyOnly);
    const GameCell* nearestOccupied = closest(rules::SlotFilter::OccupiedOnly);
    Jewel* candidate = nearestOccupied ? nearestOccupied->OccupyingJewel() : nullptr;
    if (GuideSeam::Current().Level1TutorialShouldAbortBufferClick(nearest, !nearest || nearest->IsEmpty(),
                                                                  candidate, selection_.Jewels())) {
        return;
    }

    // Settles whether a tap between a jewel and an empty slot means picking up or putting down.
    const bool aimsAtJewel =
        rules::GetBufferEmptyCategoryVsFilledProximity(board, tray, tap).IsNearerToFilled();
    if (selection_.IsEmpty()) {
        if (candidate && aimsAtJewel) Select(*candidate);
    } else if (selection_.IsFromTray()) {
        // A selection from the tray is not moved within it: the tap switches to the nearest
        // jewel's group, or drops the selection if that jewel is part of it.
        if (candidate) Toggle(*candidate);
    } else if (nearestEmpty && !aimsAtJewel) {
        MoveTo(*nearestEmpty);
    } else if (candidate) {
        Select(*candidate);
    }
}

void TapResolver::TapBoard(Vec2 tap) {
    const rules::Board board = level_.board.Snapshot();
    const rules::GridOnScreen grid = level_.board.OnScreen();
    const GuideSeam& guide = GuideSeam::Current();

    // A move is tried before a new selection, and needs one already made, because the target
    // depends on its colour.
    const auto target =
        selection_.IsEmpty() ? std::nullopt : rules::FindTargetCell(board, grid, tap, selection_.ColorId());
    if (target) {
        GameCell& cell = *level_.board.CellAt(*target);
        if (!guide.Level1TutorialShouldSuppressBoardPlacement(cell)) MoveTo(cell);
    } else if (const auto hit = rules::ResolveBoardJewelForSelection(board, grid, tap)) {
        Jewel& root = *level_.board.JewelAt(*hit);
        if (!guide.Level1TutorialShouldSuppressBoardJewelTap(root)) Toggle(root);
    } else if (!selection_.IsEmpty() && !rules::IsOverBoardCell(board, grid, tap)) {
        DropSelection();
    }
}

void TapResolver::MoveTo(GameCell& target) {
    Vibrate();
    mover_.ExecuteBatchMove(target);
}

void TapResolver::Toggle(Jewel& root) {
    if (root.IsSelected()) {
        DropSelection();
    } else {
        Select(root);
    }
}

void TapResolver::Select(Jewel& root) {
    Vibrate();
    selection_.SelectJewelAndNeighbors(root);
}

void TapResolver::DropSelection() {
    // During the level 1 guide the selection stays, even when its own jewel is tapped again.
    if (!GuideSeam::Current().IsLevel1GuideActive()) selection_.ClearSelection();
}

}  // namespace brightmere
