/*
 * Moves the selected jewels to the tray or the board. ExecuteBatchMove first lands selected jewels
 * that are still sliding, then picks the direction from the type of the target cell. Both
 * directions take a snapshot, put the selection in order, keep what does not fit selected, and
 * give the others their new cells before JewelFlights animates them. The board direction also asks
 * for a win check and, if the jewels came from the tray, for a compaction.
 */
#include "game/moves/batch_mover.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/audio/vibrate_utils.h"
#include "game/board/board_sounds.h"
#include "game/data/const.h"
#include "game/level_parts.h"
#include "game/moves/selection.h"
#include "game/progress/game_session_stats.h"
#include "game/rules/groups.h"
#include "game/rules/tray_packing.h"
#include "game/seams/guide_seam.h"
#include "game/win/win_sequence.h"

namespace brightmere {
namespace {

float StartDelay(int index) {
    // In seconds. Index 0 leaves at once, and each later jewel waits one more step.
    return index * Const::DelayFrames * Const::FrameTime;
}

/// Whether the device plays the landings as one pattern, in place of a vibration for each.
bool PlayHaptics(int moveCount) {
    // The second argument is the time from one jewel's start to the end of its settling.
    return VibrateUtils::PlayMoveHapticSequence(
        moveCount, (Const::MoveFrames + JewelFlights::SettleFrames) * Const::FrameTime);
}

}  // namespace

void BatchMover::ExecuteBatchMove(GameCell& targetRootSlot) {
    if (selection_.IsEmpty() || !PrepareSelection()) return;
    if (targetRootSlot.Type() == CellType::Board) {
        MoveOntoBoard(targetRootSlot);
    } else if (selection_.IsFromTray()) {
        // Tray to tray is no move, so a tap there just drops the selection.
        selection_.ClearSelection();
    } else {
        MoveIntoTray();
    }
}

bool BatchMover::PrepareSelection() {
    for (const auto& jewel : selection_.Jewels()) {
        // One jewel still on its way to a board cell, or to a locked slot, holds up the whole
        // move.
        if (jewel->IsAnimatingLayoutMove() && !JewelFlights::IsBufferJewelLogicReadyForInteraction(*jewel))
            return false;
        level_.flights.PrepareBufferJewelForInteraction(*jewel);
    }
    return true;
}

void BatchMover::MoveIntoTray() {
    const rules::Board board = level_.board.Snapshot();
    std::vector<GridPos> order = selection_.Positions();
    // Five selected jewels and three free slots give 3; the other two stay selected.
    const int moveCount = std::min(static_cast<int>(order.size()), rules::CountFreeSlots(board));
    // Returns before the sound, the haptics and the move count, so a full tray leaves no trace of
    // the attempt.
    if (moveCount == 0) return;

    const bool hapticsPlayed = PlayHaptics(moveCount);
    GameSessionStats::RegisterPlayerBatchMove();
    AudioManager::Instance().PlayAudio(BoardSound::Move);

    // Copied before Retain shrinks the selection, for the guide's notice at the end.
    const JewelList fromBoard = selection_.Jewels();
    // Decides who goes when room is short: the first moveCount positions travel and the rest are
    // retained, so the sorting has to come before both.
    rules::ApplyTrayTargetJewelOrdering(board, order, Selection::PriorityMode());
    selection_.Retain(std::span(order).subspan(moveCount));
    FlyTrayPlan(rules::PlanTrayInsertion(board, std::span(order).first(moveCount)), hapticsPlayed);
    GuideSeam::Current().NotifyMovedFromBoardToBuffer(fromBoard);
}

void BatchMover::FlyTrayPlan(std::span<const rules::Move> plan, bool hapticsPlayed) {
    // Everything comes off its cell first, because a move may lead to a slot that another jewel of
    // the plan is only now leaving. The result runs parallel to the plan.
    const auto jewels = level_.board.TakeOffTheirCells(plan);
    int arrivals = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        Jewel& jewel = *jewels[i];
        const auto [from, to] = plan[i];
        const bool incoming = CellTypeAt(from) == CellType::Board;
        if (incoming) jewel.ClearSelectionImmediate(false);
        jewel.SetCurrentCell(level_.board.CellAt(to));
        // No flight is needed, and no place in the staggered starts is used up.
        if (LiveBoard::RestsOnItsSlot(jewel)) {
            level_.board.SnapJewelVisualToCurrentCell(jewel);
            continue;
        }
        // A tray jewel that moves to a higher slot is making room, and lands without a sound. Tray
        // jewels leave without delay and vibrate for themselves, since the haptic pattern was made
        // for the arrivals alone.
        const bool pushedAside = !incoming && rules::SlotIndex(from) < rules::SlotIndex(to);
        level_.flights.PlayJewelMoveAnimation(jewel, {.delay = incoming ? StartDelay(arrivals++) : 0,
                                                      .involvesBufferTrayLayout = true,
                                                      .enableMoveVibration = !incoming || !hapticsPlayed,
                                                      .playCompletionSfx = !pushedAside});
    }
}

void BatchMover::MoveOntoBoard(GameCell& targetRoot) {
    if (!targetRoot.CanAccept(*selection_.Jewels().front())) return;
    // Origin and colour are read now, because Retain may leave the selection empty.
    const bool fromTray = selection_.IsFromTray();
    const int colorId = selection_.ColorId();
    const auto region = rules::TargetRegion(level_.board.Snapshot(), targetRoot.GridPosition(), colorId);
    std::vector<GridPos> order = selection_.Positions();
    if (fromTray) {
        // Jewels in the lowest slots leave first.
        std::ranges::sort(order, {}, rules::SlotIndex);
    } else {
        rules::ApplyBoardOriginBatchJewelOrdering(order, Selection::PriorityMode(),
                                                  selection_.boardToBoardBatchMoveStreak++);
    }
    // Six jewels and a region of four cells give 4, and two jewels stay selected.
    const int moveCount = static_cast<int>(std::min(order.size(), region.size()));

    const bool hapticsPlayed = PlayHaptics(moveCount);
    GuideSeam::Current().NotifyBoardBatchMoveStarted(targetRoot, fromTray, colorId, moveCount);
    GameSessionStats::RegisterPlayerBatchMove();
    AudioManager::Instance().PlayAudio(BoardSound::Move);

    selection_.Retain(std::span(order).subspan(moveCount));
    for (int index = 0; index < moveCount; ++index) {
        // The position still finds its jewel, as the cells being filled were empty and so are not
        // in the order.
        Jewel& jewel = *level_.board.JewelAt(order[index]);
        jewel.ClearSelectionImmediate(false);
        jewel.SetCurrentCell(level_.board.CellAt(region[index]));
        MoveFlight flight{.delay = StartDelay(index),
                          .involvesBufferTrayLayout = fromTray,
                          .enableMoveVibration = !hapticsPlayed};
        // The last jewel starts last and flies as long as the others, so the colour is checked
        // when the batch has arrived.
        if (index == moveCount - 1)
            flight.onMoveComplete = [this, colorId] { win_.CheckWinCondition(colorId); };
        level_.flights.PlayJewelMoveAnimation(jewel, std::move(flight));
    }
    // Comes after the loop, when all the moved jewels have given up their slots and the gaps are
    // final.
    if (fromTray) level_.compactor.CompactBuffer(false);
}

}  // namespace brightmere
