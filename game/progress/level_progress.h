// Turns the level on screen into a save, and a save back into the level on screen.
#pragma once

#include "game/data/level_progress_save_data.h"

namespace brightmere {

struct LevelParts;

/// No jewel may be in flight.
LevelProgressSaveData CaptureLevelProgress(const LevelParts& level);

/// `level` must hold its starting layout. The save is checked whole first: when it does not fit, nothing is
/// touched and the answer is false.
bool ApplyLevelProgressFromSave(LevelParts& level, const LevelProgressSaveData& save);

}  // namespace brightmere
