/*
 * Plays single haptic pulses and evenly spaced sequences, reading the player's switch at each
 * request and keeping no state of its own.
 */
#include "framework/audio/vibrate_utils.h"

#include <algorithm>
#include <exception>

#include "framework/data/status_module.h"

namespace brightmere {

void VibrateUtils::OnInit() {
    Haptics::Init();
}

void VibrateUtils::Vibrate(int level) {
    // The clamp keeps the cast within the known types: -3 plays type 0, and anything above
    // HeavyImpact plays HeavyImpact.
    VibrateByType(static_cast<HapticType>(std::clamp(level, 0, static_cast<int>(HapticType::HeavyImpact))));
}

void VibrateUtils::VibrateByType(HapticType type) {
    if (!StatusModule::VibrateState()) return;
    try {
        Haptics::Play(type);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A missed pulse is no reason to interrupt a move.
    }
}

std::vector<float> VibrateUtils::BuildMoveHapticEventTimes(int moveCount) {
    std::vector<float> times;
    // A negative count would become a huge size in the cast, so it is raised to 0 and gives an
    // empty list. Four moves give 0, 0.05, 0.10 and 0.15.
    times.reserve(static_cast<size_t>(std::max(moveCount, 0)));
    for (int i = 0; i < moveCount; ++i) times.push_back(static_cast<float>(i) * MoveHapticIntervalSeconds);
    return times;
}

bool VibrateUtils::PlayMoveHapticSequence(int moveCount, float initialDelaySeconds) {
    return StatusModule::VibrateState() && moveCount >= 2 &&
           Haptics::PlaySequence(moveCount, initialDelaySeconds, MoveHapticIntervalSeconds);
}

}  // namespace brightmere
