// Haptic feedback, as far as the player's switch allows and the device has a motor.
#pragma once

#include <memory>
#include <vector>

namespace brightmere {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class HapticDevice {
public:
    virtual ~HapticDevice() = default;

    virtual void Prepare() {}
    virtual void Play(HapticType type) = 0;
    /// False when the device cannot time a series of pulses by itself.
    virtual bool PlaySequence(int /*count*/, float /*initialDelaySeconds*/, float /*intervalSeconds*/) {
        return false;
    }
};

class VibrateUtils {
public:
    static constexpr float MoveHapticIntervalSeconds = 0.05f;

    /// There is none unless it is set, as on a desktop.
    static void SetDevice(std::shared_ptr<HapticDevice> device);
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
