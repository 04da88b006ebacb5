/*
 * Counts moves and completed jewels and runs the play clock, all in static state.
 * NotifyPlayerActivity starts or restarts the clock, and TickTiming advances it until the player
 * has been idle too long. Numbers from a save or the debug panel pass through the Sane functions,
 * so they cannot bring in a negative count or a time that is not finite.
 */
#include "game/progress/game_session_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/data/const.h"
#include "game/level_manager.h"

namespace brightmere {
namespace {

constexpr double SecondsPerMinute = 60;

/// Saves and the debug panel can hand in any count, so counting on stops at the largest one.
int SaneCount(int count) {
    return std::max(count, 0);
}

void CountOn(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

float SaneSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

void AskForSave() {
    if (LevelManager* level = LevelManager::Instance()) level->TrySaveLevelProgress();
}

}  // namespace

std::string GameSessionStats::FormatPlayTimeForUi() {
    // In doubles, as a time typed into the debug panel may hold more seconds than an int.
    const double seconds = std::floor(static_cast<double>(playSeconds_));
    const double minutes = std::floor(seconds / SecondsPerMinute);
    // The format rounds to the nearest whole number, so without the floors 59.6 seconds would read
    // as 00:60. A time of 187.9 becomes 187, then 3 minutes and 7 seconds.
    return fmt::format("{:02.0f}:{:02.0f}", minutes, seconds - minutes * SecondsPerMinute);
}

void GameSessionStats::ResetForNewLevel() {
    // Both flags go back to false, so the new level's clock waits for the first activity.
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
    // The idle stretch has been counted as play time by now, including the tick that crosses the
    // limit.
    if (_idleUnscaledSeconds >= Const::LevelPlayIdleStopTimingSeconds) _isTimingActive = false;
}

void GameSessionStats::RegisterPlayerBatchMove() {
    // The count goes up first, so that a save made at once already holds this move.
    CountOn(moves_);
    AskForSave();
}

void GameSessionStats::RegisterJewelBecameComplete() {
    CountOn(completedJewels_);
    AskForSave();
}

void GameSessionStats::DebugSetPlayerBatchMoveCount(int count) {
    moves_ = SaneCount(count);
}

void GameSessionStats::DebugSetPlayTimeSeconds(float seconds) {
    playSeconds_ = SaneSeconds(seconds);
}

}  // namespace brightmere
