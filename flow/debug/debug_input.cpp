/*
 * Turns typed text into numbers strictly: the whole trimmed text must be one number, or there is
 * no result. The time reader is built on the other two, so its parts follow the same rules.
 */
#include "flow/debug/debug_input.h"

#include <charconv>
#include <cmath>

#include "engine/base/ascii.h"

namespace brightmere {

namespace {

constexpr float SecondsPerMinute = 60;

/// `Invariant` is too lenient here: it would read "1,5" as fifteen.
template <class T>
std::optional<T> ParseExactly(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" is left as
    // it is and fails, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure: "12a" parses as 12 but leaves the "a" unread.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseDebugInt(std::string_view text) {
    return ParseExactly<int>(text);
}

std::optional<float> ParseDebugFloat(std::string_view text) {
    const std::optional<float> value = ParseExactly<float>(text);
    // std::from_chars also reads "inf" and "nan" as floats.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<float> ParseDebugTime(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const std::optional<float> seconds = ParseDebugFloat(text);
        return seconds >= 0.0f ? seconds : std::nullopt;
    }
    const std::optional<int> minutes = ParseDebugInt(text.substr(0, colon));
    const std::optional<int> seconds = ParseDebugInt(text.substr(colon + 1));
    if (!minutes || !seconds || *minutes < 0 || *seconds < 0) return std::nullopt;
    return static_cast<float>(*minutes) * SecondsPerMinute + static_cast<float>(*seconds);
}

}  // namespace brightmere
