#include "game/input/tap_resolver.h"

#include "framework/audio/vibrate_utils.h"
#include "game/data/const.h"
#include "game/level_parts.h"
#include "game/moves/batch_mover.h"
#include "game/moves/selection.h"
#include "game/progress/game_session_stats.h"
#include "game/seams/guide_seam.h"

namespace brightmere {
namespace {

constexpr float SameTapPx = 2;

void Vibrate() {
    VibrateUtils::Vibrate(Const::VibrationLevelSelection);
}

}  // namespace

void TapResolver::HandleClick(Vec2 tap) {
    if (IsRepeat(tap)) return;
    GameSessionStats::NotifyPlayerActivity();
    if (GuideSeam::Current().IsLevel2ZoomGuideActive()) return;
    if (level_.board.Layers().bufferContainer->ContainsScreenPoint(tap)) {
        TapTray(tap);
    } else {
        TapBoard(tap);
    }
}

bool TapResolver::IsRepeat(Vec2 tap) {
    if (Time::FrameCount() == lastHandleClickFrame && Distance(tap, lastHandleClickScreenPos) < SameTapPx)
        return true;
    lastHandleClickFrame = Time::FrameCount();
    lastHandleClickScreenPos = tap;
    return false;
}

void TapResolver::TapTray(Vec2 tap) {
    if (level_.flights.BufferTrayLayoutAnimationCount() > 0) return;
    const LiveBoard& board = level_.board;
    const auto near =
        rules::GetBufferEmptyCategoryVsFilledProximity(board.Snapshot(), level_.tray.OnScreen(), tap);
    const GameCell* nearest = near.nearestAny ? board.CellAt(*near.nearestAny) : nullptr;
    Jewel* candidate = near.nearestOccupied ? board.JewelAt(*near.nearestOccupied) : nullptr;
    if (GuideSeam::Current().Level1TutorialShouldAbortBufferClick(nearest, !nearest || nearest->IsEmpty(),
                                                                  candidate, selection_.Jewels())) {
        return;
    }

    if (selection_.IsEmpty()) {
        if (candidate && near.isNearerToFilled) Select(*candidate);
    } else if (selection_.IsFromTray()) {
        if (candidate) candidate->IsSelected() ? DropSelection() : Select(*candidate);
    } else if (near.nearestEmpty && !near.isNearerToFilled) {
        Vibrate();
        mover_.ExecuteBatchMove(*board.CellAt(*near.nearestEmpty));
    } else if (candidate) {
        Select(*candidate);
    }
}

void TapResolver::TapBoard(Vec2 tap) {
    const rules::Board board = level_.board.Snapshot();
    const rules::GridOnScreen grid = level_.board.OnScreen();
    const GuideSeam& guide = GuideSeam::Current();

    const auto target =
        selection_.IsEmpty() ? std::nullopt : rules::FindTargetCell(board, grid, tap, selection_.ColorId());
    if (target) {
        GameCell& cell = *level_.board.CellAt(*target);
        if (guide.Level1TutorialShouldSuppressBoardPlacement(cell)) return;
        Vibrate();
        mover_.ExecuteBatchMove(cell);
    } else if (const auto hit = rules::ResolveBoardJewelForSelection(board, grid, tap)) {
        Jewel& root = *level_.board.JewelAt(*hit);
        if (guide.Level1TutorialShouldSuppressBoardJewelTap(root)) return;
        root.IsSelected() ? DropSelection() : Select(root);
    } else if (!selection_.IsEmpty() && !rules::IsOverBoardCell(board, grid, tap)) {
        DropSelection();
    }
}

void TapResolver::Select(Jewel& root) {
    Vibrate();
    selection_.SelectJewelAndNeighbors(root);
}

void TapResolver::DropSelection() {
    if (!GuideSeam::Current().IsLevel1GuideActive()) selection_.ClearSelection();
}

}  // namespace brightmere
