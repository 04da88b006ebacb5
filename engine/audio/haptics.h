// Vibration. A desktop has no motor, so nothing is felt; whoever wants to know subscribes to `Played`.
#pragma once

#include "engine/base/signal.h"

namespace brightmere {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    /// There is nothing to prepare.
    static void Init() {}
    static void Play(HapticType type) { Played().Raise(type); }
    /// Whether it was played; no host offers timed sequences.
    static bool PlaySequence(int /*count*/, float /*initialDelaySeconds*/, float /*intervalSeconds*/) {
        return false;
    }

    static Signal<HapticType>& Played() {
        static Signal<HapticType> played;
        return played;
    }
};

}  // namespace brightmere
