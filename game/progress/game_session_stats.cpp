#include "game/progress/game_session_stats.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/data/const.h"
#include "game/level_manager.h"

namespace brightmere {
namespace {

/// Saves and the debug panel can hand in anything; these limits leave room to go on counting.
constexpr int MaxCount = std::numeric_limits<int>::max() / 2;
constexpr float MaxSeconds = 1e9f;

int SaneCount(int count) {
    return std::clamp(count, 0, MaxCount);
}

float SaneSeconds(float seconds) {
    return seconds > 0 ? std::min(seconds, MaxSeconds) : 0;
}

void AskForSave() {
    if (LevelManager* level = LevelManager::Instance()) level->TrySaveLevelProgress();
}

}  // namespace

std::string GameSessionStats::FormatPlayTimeForUi() {
    const auto seconds = static_cast<int>(playSeconds_);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void GameSessionStats::ResetForNewLevel() {
    RestoreFromSnapshot(0, 0, 0, false, false, 0);
}

void GameSessionStats::RestoreFromSnapshot(int moves, int completed, float seconds, bool started, bool active,
                                           float idleSeconds) {
    moves_ = SaneCount(moves);
    completedJewels_ = SaneCount(completed);
    playSeconds_ = SaneSeconds(seconds);
    _hasPlayerStartedTiming = started;
    _isTimingActive = active;
    _idleUnscaledSeconds = SaneSeconds(idleSeconds);
}

void GameSessionStats::NotifyPlayerActivity() {
    _hasPlayerStartedTiming = true;
    _isTimingActive = true;
    _idleUnscaledSeconds = 0;
}

void GameSessionStats::TickTiming(float unscaledDelta) {
    if (unscaledDelta <= 0 || !_hasPlayerStartedTiming || !_isTimingActive) return;
    playSeconds_ += unscaledDelta;
    _idleUnscaledSeconds += unscaledDelta;
    if (_idleUnscaledSeconds >= Const::LevelPlayIdleStopTimingSeconds) _isTimingActive = false;
}

void GameSessionStats::RegisterPlayerBatchMove() {
    ++moves_;
    AskForSave();
}

void GameSessionStats::RegisterJewelBecameComplete() {
    ++completedJewels_;
    AskForSave();
}

void GameSessionStats::DebugSetPlayerBatchMoveCount(int count) {
    moves_ = SaneCount(count);
}

void GameSessionStats::DebugSetPlayTimeSeconds(float seconds) {
    playSeconds_ = SaneSeconds(seconds);
}

}  // namespace brightmere
