// Moments as the SDK stores them: ticks of 100 nanoseconds since the start of the year 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/host.h"

namespace brightmere::sdk {

/// What the local clock shows at `at`.
int64_t LocalTicks(CalendarTime at);

/// A signed 64-bit number in decimal: the UTC ticks, with the top bit set to mark a local time.
std::string ToBinaryTime(CalendarTime at);
/// Absent for any other text, and for a moment that is centuries away.
std::optional<CalendarTime> FromBinaryTime(std::string_view text);

}  // namespace brightmere::sdk
