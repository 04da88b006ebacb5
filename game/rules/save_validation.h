// Whether a save can be played on the level that was just built. A save outlives the level file it was
// made for, and one that no longer fits would leave a board that cannot be won.
#pragma once

#include "game/data/level_progress_save_data.h"
#include "game/rules/board.h"

namespace brightmere::rules {

/// How many of the tray's `slotCount` slots a save opens.
int RestoredUnlockedSlots(const LevelProgressSaveData& save, int slotCount, bool allSlotsOpen);

/// True when every jewel has a cell of its own, parked jewels lie on the first `usableSlots` slots, and
/// there are as many of each colour as `start`, the level's starting layout, holds.
bool SaveFitsLevel(const LevelProgressSaveData& save, const Board& start, int usableSlots);

}  // namespace brightmere::rules
