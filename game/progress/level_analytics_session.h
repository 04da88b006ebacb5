// One attempt at a level, as the analytics events report it: how it was entered, how often the level has
// been played, and the boosters used.
#pragma once

#include <string_view>

#include "framework/data/item_type.h"
#include "game/statics_for_tests.h"

namespace brightmere {

enum class EnterWay { LoadOrHome = 1, Complete = 2, Replay = 3 };

class LevelAnalyticsSession {
public:
    static constexpr std::string_view PlayTimesKeyPrefix = "Analytics_LevelPlayTimes_";

    /// How the next attempt is entered. It stays until it is set again.
    static void SetPendingEnterWay(EnterWay way) { _pendingEnterWay = way; }
    static EnterWay PeekPendingEnterWay() { return _pendingEnterWay; }

    static void BeginSessionForLevel(int level, bool incrementPlayTimes);
    static void EndSession() { _sessionActive = false; }
    /// True until the attempt's end has been reported.
    static bool IsSessionActive() { return _sessionActive; }
    static EnterWay CurrentEnterWay() { return enterWay_; }
    static int CurrentPlayTimes() { return playTimes_; }

    static int TotalTargetJewelCount() { return totalTargets_; }
    static void SetTotalTargetJewelCount(int count) { totalTargets_ = count; }
    static int CountTargetJewelsOnBoard();
    /// From 0 to 1.
    static float GetCompletionRate();

    static int MagicUseCount() { return _magicUseCount; }
    static int BroomUseCount() { return _broomUseCount; }
    static int MagnetUseCount() { return _magnetUseCount; }
    static void RegisterBoosterUse(ItemType type);
    static void RestoreBoosterCounts(int magic, int broom, int magnet);

private:
    friend void testing::ResetLevelAnalyticsSession();

    static inline EnterWay _pendingEnterWay = EnterWay::LoadOrHome;
    static inline EnterWay enterWay_ = EnterWay::LoadOrHome;
    static inline int playTimes_ = 0;
    static inline int totalTargets_ = 0;
    static inline int _magicUseCount = 0;
    static inline int _broomUseCount = 0;
    static inline int _magnetUseCount = 0;
    static inline bool _sessionActive = false;
};

}  // namespace brightmere
