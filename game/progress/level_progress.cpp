/*
 * Copies the level's jewels, colours, tray slots and statistics into one plain save, and puts them
 * back. Capturing reads the live parts and the static figures of the session. Applying weighs the
 * save against the level as it stands, and once it fits replaces the jewels, opens the slots and
 * overwrites the statistics.
 */
#include "game/progress/level_progress.h"

#include "framework/data/exp_manager.h"
#include "game/level_parts.h"
#include "game/progress/game_session_stats.h"
#include "game/progress/level_analytics_session.h"
#include "game/rules/save_validation.h"

namespace brightmere {

LevelProgressSaveData CaptureLevelProgress(const LevelParts& level) {
    const int total = LevelAnalyticsSession::TotalTargetJewelCount();
    // The level number is not set here; LevelProgressPersistence::Save fills it in. The total
    // recorded for the attempt wins over a fresh count of the cells, which is used while no total
    // has been set.
    LevelProgressSaveData save{
        .CompletedCount = level.board.CountCompleteCells(),
        .TotalCount = total > 0 ? total : level.board.CountTargetCells(),
        .PlayerBatchMoveCount = GameSessionStats::PlayerBatchMoveCount(),
        .JewelCompleteTransitionCount = GameSessionStats::JewelCompleteTransitionCount(),
        .GamePlayUnscaledSeconds = GameSessionStats::GamePlayUnscaledSeconds(),
        .HasPlayerStartedTiming = GameSessionStats::HasPlayerStartedTimingForSave(),
        .IsTimingActive = GameSessionStats::IsTimingActiveForSave(),
        .IdleUnscaledSeconds = GameSessionStats::IdleUnscaledSecondsForSave(),
        .MagicUseCount = LevelAnalyticsSession::MagicUseCount(),
        .BroomUseCount = LevelAnalyticsSession::BroomUseCount(),
        .MagnetUseCount = LevelAnalyticsSession::MagnetUseCount(),
        .UnlockedBufferSlots = level.tray.UnlockedBufferSlots(),
    };
    level.colors.ExportProgressState(save.CompletedColors, save.BufferUnlockSkipColors);
    for (const auto& jewel : level.board.AllJewels()) {
        // One without a cell makes the save too short to fit the level, which then starts afresh.
        if (!jewel->CurrentCell()) continue;
        const GridPos at = jewel->CurrentCell()->GridPosition();
        // Jewels on the board and in the tray are stored alike, with the cell type derived from
        // the position.
        save.Jewels.push_back({jewel->ColorId(), static_cast<int>(CellTypeAt(at)), at.x, at.y});
    }
    return save;
}

bool ApplyLevelProgressFromSave(LevelParts& level, const LevelProgressSaveData& save) {
    // Worked out before the check, because the same number decides whether the save fits and how
    // many slots are opened afterwards.
    const int usableSlots =
        rules::RestoredUnlockedSlots(save, level.tray.GetBufferTraySlotCount(), ExpManager::BufferUnlock());
    if (!rules::SaveFitsLevel(save, level.board.Snapshot(), usableSlots)) return false;

    std::vector<LiveBoard::JewelSeat> seats;
    seats.reserve(save.Jewels.size());
    // Cells are looked up once the check has passed, with one seat for each saved jewel in the
    // save's order.
    for (const SavedJewelPlacement& jewel : save.Jewels)
        seats.push_back({jewel.ColorId, level.board.CellAt({jewel.GridX, jewel.GridY})});
    level.board.ReplaceAllJewels(seats);
    level.tray.OpenSlots(usableSlots);
    level.colors.RestoreProgressState(save.CompletedColors, save.BufferUnlockSkipColors);

    GameSessionStats::RestoreFromSnapshot(save.PlayerBatchMoveCount, save.JewelCompleteTransitionCount,
                                          save.GamePlayUnscaledSeconds, save.HasPlayerStartedTiming,
                                          save.IsTimingActive, save.IdleUnscaledSeconds);
    // BeginSessionForLevel zeroes these counts, so it has to run before this; in the other order
    // the restored ones would be lost.
    LevelAnalyticsSession::RestoreBoosterCounts(save.MagicUseCount, save.BroomUseCount, save.MagnetUseCount);
    return true;
}

}  // namespace brightmere
