// Every clock of the run. Lengths of time are seconds unless their type says otherwise.
#pragma once

#include <chrono>

#include "engine/runtime/host.h"

namespace brightmere {

/// Scaled time follows the time scale and unscaled time ignores it; both stand still during a pause.
enum class Clock { Scaled, Unscaled };

class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;

    static int FrameCount();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    /// Goes on during a pause.
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);

    static CalendarTime UtcNow();
    /// What a clock on the player's wall shows at `at`.
    static std::chrono::local_time<CalendarTime::duration> ToLocal(CalendarTime at);
    static std::chrono::local_time<CalendarTime::duration> LocalNow() { return ToLocal(UtcNow()); }
    static std::chrono::seconds UtcOffset(CalendarTime at);
    static std::chrono::milliseconds Uptime();
};

}  // namespace brightmere
