/*
 * Converts between the engine's calendar time and 100-nanosecond ticks, and packs such ticks with
 * a mark bit into decimal text and back.
 */
#include "sdk/core/ticks.h"

#include "engine/runtime/time.h"
#include "services/value_text.h"

namespace brightmere::sdk {

namespace {

using std::chrono::sys_days;
using std::chrono::year;
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using TickTime = std::chrono::sys_time<Ticks>;

constexpr TickTime TickZero = sys_days{year{1} / 1 / 1};
/// Near enough to the present for a `CalendarTime` to hold the distance.
constexpr TickTime Earliest = sys_days{year{1900} / 1 / 1};
constexpr TickTime Latest = sys_days{year{2200} / 1 / 1};

constexpr uint64_t LocalMark = uint64_t{1} << 63U;
// Covers bits 0 to 61, so reading drops the mark and bit 62 beside it.
constexpr uint64_t TickBits = (uint64_t{1} << 62U) - 1;

int64_t UtcTicks(CalendarTime at) {
    return (floor<Ticks>(at) - TickZero).count();
}

}  // namespace

int64_t LocalTicks(CalendarTime at) {
    return UtcTicks(at + Time::UtcOffset(at));
}

std::string ToBinaryTime(CalendarTime at) {
    // The mark makes the number negative: 1970-01-01 has 621355968000000000 ticks and is written
    // "-8602016068854775808".
    return std::to_string(static_cast<int64_t>(LocalMark | static_cast<uint64_t>(UtcTicks(at))));
}

std::optional<CalendarTime> FromBinaryTime(std::string_view text) {
    // Unreadable text becomes 0, which lacks the mark and is refused below.
    const auto bits = static_cast<uint64_t>(services::ParseNumber<int64_t>(text).value_or(0));
    const TickTime at = TickZero + Ticks(bits & TickBits);
    // The range is checked before the conversion to CalendarTime, which could overflow.
    if ((bits & LocalMark) == 0 || at < Earliest || at > Latest) return std::nullopt;
    return at;
}

}  // namespace brightmere::sdk
