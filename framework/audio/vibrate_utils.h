// Haptic feedback, as far as the player's switch allows.
#pragma once

#include <vector>

#include "engine/audio/haptics.h"

namespace brightmere {

class VibrateUtils {
public:
    static constexpr float MoveHapticIntervalSeconds = 0.05f;

    static void OnInit();

    /// `level` numbers the haptic types, and is clamped.
    static void Vibrate(int level);
    static void VibrateByType(HapticType type);

    /// In seconds from the first.
    static std::vector<float> BuildMoveHapticEventTimes(int moveCount);
    /// When it answers false, each landing must vibrate by itself.
    static bool PlayMoveHapticSequence(int moveCount, float initialDelaySeconds);
};

}  // namespace brightmere
