#include "framework/time/date_time.h"

#include <cctype>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

#include "engine/runtime/time.h"

namespace brightmere {

namespace {

using namespace std::chrono;

constexpr int TmYearBase = 1900;

template <class TimePoint>
DateTime AsDateTime(TimePoint time) {
    return DateTime(floor<Ticks>(time.time_since_epoch()));
}

std::string FormatSeconds(DateTime time, char beforeHour) {
    const year_month_day date = DateOf(time);
    const hh_mm_ss clock(time - floor<days>(time));
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, beforeHour, clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

/// The line break at its end tells a text that is complete from one that was cut short.
std::istringstream Terminated(std::string_view text) {
    std::istringstream in(std::string(text) + '\n');
    in.imbue(std::locale::classic());
    return in;
}

bool IsAtEnd(std::istream& in) {
    return in.get() == '\n';
}

std::optional<DateTime> ReadDateTime(std::istream& in, const char* pattern) {
    std::tm parts{};
    if (!(in >> std::get_time(&parts, pattern))) return std::nullopt;
    const year_month_day date = year{parts.tm_year + TmYearBase} / (parts.tm_mon + 1) / parts.tm_mday;
    if (!date.ok()) return std::nullopt;
    return local_days{date} + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
}

Ticks ReadFraction(std::istream& in) {
    Ticks fraction{};
    if (in.peek() != '.') return fraction;
    in.ignore();
    for (Ticks digit = Ticks(seconds{1}) / 10; std::isdigit(in.peek()); digit /= 10) {
        fraction += digit * (in.get() - '0');
    }
    return fraction;
}

minutes ReadUtcOffset(std::istream& in) {
    const int sign = in.peek();
    if (sign == 'Z') in.ignore();
    if (sign != '+' && sign != '-') return {};
    std::tm parts{};
    in.ignore() >> std::get_time(&parts, "%H:%M");
    return (hours{parts.tm_hour} + minutes{parts.tm_min}) * (sign == '-' ? -1 : 1);
}

}  // namespace

DateTime LocalDateTimeNow() {
    return AsDateTime(Time::LocalNow());
}

DateTime UtcDateTimeNow() {
    return AsDateTime(Time::UtcNow());
}

std::string FormatDateTime(DateTime time) {
    return FormatSeconds(time, ' ');
}

std::string FormatIsoDateTime(DateTime time) {
    std::string fraction = fmt::format(".{:07}", (time - floor<seconds>(time)).count());
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return FormatSeconds(time, 'T') + fraction;
}

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
    std::istringstream in = Terminated(text);
    const std::optional<DateTime> time = ReadDateTime(in, "%Y-%m-%dT%H:%M:%S");
    const Ticks fraction = ReadFraction(in);
    const minutes offset = ReadUtcOffset(in);
    if (!time || !IsAtEnd(in)) return std::nullopt;
    return *time + fraction - offset;
}

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    for (const char* pattern :
         {"%a, %d %b %Y %H:%M:%S GMT", "%A, %d-%b-%y %H:%M:%S GMT", "%a %b %d %H:%M:%S %Y"}) {
        std::istringstream in = Terminated(text);
        const std::optional<DateTime> time = ReadDateTime(in, pattern);
        if (time && IsAtEnd(in)) return time;
    }
    return std::nullopt;
}

}  // namespace brightmere
