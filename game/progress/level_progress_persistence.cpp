/*
 * Stores one save for each level number as JSON text in the preferences, and decides from the
 * player's current level and the pending enter way whether a save is to be restored.
 */
#include "game/progress/level_progress_persistence.h"

#include "engine/platform/preferences.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "game/progress/level_analytics_session.h"

namespace brightmere {

std::string LevelProgressPersistence::GetKey(int level) {
    return DataKey::GetLevelProgressKey(level);
}

bool LevelProgressPersistence::HasSave(int level) {
    return Preferences::HasKey(GetKey(level));
}

bool LevelProgressPersistence::IsCurrentProgressLevel(int level) {
    return level == DataManager::LevelId();
}

bool LevelProgressPersistence::HasPassedBefore(int level) {
    // The current level itself does not count as passed, even when it is being replayed.
    return level < DataManager::LevelId();
}

bool LevelProgressPersistence::ShouldRestoreProgressOnLoad(int level) {
    return HasSave(level) && IsCurrentProgressLevel(level) &&
           LevelAnalyticsSession::PeekPendingEnterWay() != EnterWay::Replay;
}

std::optional<LevelProgressSaveData> LevelProgressPersistence::TryLoad(int level) {
    auto save = LevelProgressSaveData::FromJson(Preferences::GetString(GetKey(level)));
    if (save && save->Jewels.empty()) save.reset();
    return save;
}

void LevelProgressPersistence::Save(int level, LevelProgressSaveData save) {
    // The number inside the save is overwritten, so that it agrees with the key it is stored
    // under.
    save.LevelId = level;
    Preferences::SetString(GetKey(level), save.ToJson());
    Preferences::Save();
}

void LevelProgressPersistence::Delete(int level) {
    // With nothing stored, the flush of the preferences is skipped too.
    if (!HasSave(level)) return;
    Preferences::DeleteKey(GetKey(level));
    Preferences::Save();
}

}  // namespace brightmere
