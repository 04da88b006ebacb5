/*
 * Holds the figures of one attempt at a level in static state, from BeginSessionForLevel until
 * EndSession. Beginning fixes the enter way and the play count and zeroes the booster counts, so
 * counts from a save have to be restored after it. The number of targets is not touched by
 * beginning; it is set on its own and is the divisor of the completion rate.
 */
#include "game/progress/level_analytics_session.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/preference_counter.h"
#include "engine/platform/preferences.h"
#include "game/level_manager.h"
#include "game/level_parts.h"

namespace brightmere {
namespace {

/// A save can hold any number; this leaves room to go on counting.
constexpr int MaxRestoredUses = 1'000'000;

}  // namespace

void LevelAnalyticsSession::BeginSessionForLevel(int level, bool incrementPlayTimes) {
    const std::string key = fmt::format("{}{}", PlayTimesKeyPrefix, level);
    if (incrementPlayTimes) {
        // Counting up comes before the read below, so the count reported includes this play.
        IncrementPreference(key);
        Preferences::Save();
    }
    enterWay_ = _pendingEnterWay;
    playTimes_ = std::max(Preferences::GetInt(key), 1);
    RestoreBoosterCounts(0, 0, 0);
    _sessionActive = true;
}

int LevelAnalyticsSession::CountTargetJewelsOnBoard() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->Parts().board.CountTargetCells() : 0;
}

float LevelAnalyticsSession::GetCompletionRate() {
    const LevelManager* level = LevelManager::Instance();
    if (!level || totalTargets_ <= 0) return 0;
    // The cast keeps this from being an integer division: 30 complete cells of 120 give 0.25, not
    // 0.
    return static_cast<float>(level->Parts().board.CountCompleteCells()) / totalTargets_;
}

void LevelAnalyticsSession::RegisterBoosterUse(ItemType type) {
    // A booster used after the session has ended is not counted and asks for no save.
    if (!_sessionActive) return;
    switch (type) {
        case ItemType::MagicWand: ++_magicUseCount; break;
        case ItemType::Broom: ++_broomUseCount; break;
        case ItemType::Magnet: ++_magnetUseCount; break;
    }
    if (LevelManager* level = LevelManager::Instance()) level->TrySaveLevelProgress();
}

void LevelAnalyticsSession::RestoreBoosterCounts(int magic, int broom, int magnet) {
    _magicUseCount = std::clamp(magic, 0, MaxRestoredUses);
    _broomUseCount = std::clamp(broom, 0, MaxRestoredUses);
    _magnetUseCount = std::clamp(magnet, 0, MaxRestoredUses);
}

namespace testing {

void ResetLevelAnalyticsSession() {
    LevelAnalyticsSession::_pendingEnterWay = EnterWay::LoadOrHome;
    LevelAnalyticsSession::enterWay_ = EnterWay::LoadOrHome;
    LevelAnalyticsSession::playTimes_ = 0;
    LevelAnalyticsSession::totalTargets_ = 0;
    LevelAnalyticsSession::RestoreBoosterCounts(0, 0, 0);
    LevelAnalyticsSession::_sessionActive = false;
}

}  // namespace testing

}  // namespace brightmere
