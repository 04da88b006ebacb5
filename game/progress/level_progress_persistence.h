// Where mid-level saves are kept: one preference for each level number. Writing and deleting are durable
// at once.
#pragma once

#include <optional>
#include <string>

#include "game/data/level_progress_save_data.h"

namespace brightmere {

class LevelProgressPersistence {
public:
    static std::string GetKey(int level);
    static bool HasSave(int level);
    static bool IsCurrentProgressLevel(int level);
    static bool HasPassedBefore(int level);
    static bool ShouldSaveProgress(int level) { return IsCurrentProgressLevel(level); }
    /// Not after a replay, until the level is entered in another way.
    static bool ShouldRestoreProgressOnLoad(int level);

    /// Nothing for a save that is missing, unreadable or without jewels.
    static std::optional<LevelProgressSaveData> TryLoad(int level);
    static void Save(int level, LevelProgressSaveData save);
    static void Delete(int level);
};

}  // namespace brightmere
