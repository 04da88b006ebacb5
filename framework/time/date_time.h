// Dates and times as they are stored: ticks of 100 nanoseconds, from the year 1 to the year 9999.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brightmere {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// What some clock shows; it does not say which time zone that clock is in.
using DateTime = std::chrono::local_time<Ticks>;

constexpr DateTime MinDateTime = std::chrono::local_days{std::chrono::year{1} / 1 / 1};
constexpr DateTime MaxDateTime = std::chrono::local_days{std::chrono::year{10000} / 1 / 1} - Ticks{1};
constexpr DateTime UnixEpoch{};

DateTime LocalDateTimeNow();
DateTime UtcDateTimeNow();

constexpr std::chrono::year_month_day DateOf(DateTime time) {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

/// "2026-03-02 10:00:00"
std::string FormatDateTime(DateTime time);
/// "2026-03-02T10:00:00.25"; the fraction is left out when it is 0.
std::string FormatIsoDateTime(DateTime time);

/// These two give UTC for a text that names its zone.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);
/// "Mon, 02 Mar 2026 10:00:00 GMT", or one of the older forms that HTTP allows.
std::optional<DateTime> ParseHttpDate(std::string_view text);

}  // namespace brightmere
