/*
 * Answers every question about time from the current engine: counted time and the time scale come
 * from its `FrameClock`, while real time, the calendar and the uptime come from its host. An
 * engine must therefore exist before any of these calls.
 */
#include "engine/runtime/time.h"

#include "engine/runtime/engine.h"

namespace brightmere {

int Time::FrameCount() {
    return Engine::Current().Clock().frameCount;
}

float Time::DeltaTime() {
    return Engine::Current().Clock().deltaTime;
}

float Time::UnscaledDeltaTime() {
    return Engine::Current().Clock().unscaledDeltaTime;
}

double Time::GameTime() {
    return Engine::Current().Clock().time;
}

double Time::UnscaledTime() {
    return Engine::Current().Clock().unscaledTime;
}

double Time::RealtimeSinceStartup() {
    return Engine::Current().GetHost().RealTime();
}

float Time::TimeScale() {
    return Engine::Current().Clock().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Zero is allowed and makes scaled time stand still; a negative scale is caught only where
    // assertions are on.
    assert(scale >= 0);
    Engine::Current().Clock().timeScale = scale;
}

CalendarTime Time::UtcNow() {
    return Engine::Current().GetHost().Now();
}

std::chrono::local_time<CalendarTime::duration> Time::ToLocal(CalendarTime at) {
    // The offset is the one in force at `at`, not today's, so a date across a clock change
    // converts correctly. With an offset of 7200 seconds, 12:00 UTC becomes 14:00.
    return std::chrono::local_time<CalendarTime::duration>(at.time_since_epoch() + UtcOffset(at));
}

std::chrono::seconds Time::UtcOffset(CalendarTime at) {
    return Engine::Current().GetHost().UtcOffset(at);
}

std::chrono::milliseconds Time::Uptime() {
    return Engine::Current().GetHost().Uptime();
}

}  // namespace brightmere
