// The figures of the level being played: moves, completed jewels, and a play time that starts with the
// player's first action and stops when they walk away.
#pragma once

#include <string>

namespace brightmere {

class GameSessionStats {
public:
    static int PlayerBatchMoveCount() { return moves_; }
    static int JewelCompleteTransitionCount() { return completedJewels_; }
    static float GamePlayUnscaledSeconds() { return playSeconds_; }
    static bool HasPlayerStartedTimingForSave() { return _hasPlayerStartedTiming; }
    static bool IsTimingActiveForSave() { return _isTimingActive; }
    static float IdleUnscaledSecondsForSave() { return _idleUnscaledSeconds; }
    /// Minutes and seconds, as "03:07".
    static std::string FormatPlayTimeForUi();

    static void ResetForNewLevel();
    static void RestoreFromSnapshot(int moves, int completed, float seconds, bool started, bool active,
                                    float idleSeconds);
    static void NotifyPlayerActivity();
    static void TickTiming(float unscaledDelta);

    /// Both ask for a save.
    static void RegisterPlayerBatchMove();
    static void RegisterJewelBecameComplete();

    static void DebugSetPlayerBatchMoveCount(int count);
    static void DebugSetPlayTimeSeconds(float seconds);

private:
    static inline int moves_ = 0;
    static inline int completedJewels_ = 0;
    static inline float playSeconds_ = 0;
    static inline bool _hasPlayerStartedTiming = false;
    static inline bool _isTimingActive = false;
    static inline float _idleUnscaledSeconds = 0;
};

}  // namespace brightmere
