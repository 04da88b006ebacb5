// Reads the numbers typed into the debug panel. Blanks around them and a sign are fine; separators, words
// such as "nan", and numbers too large for their type are not.
#pragma once

#include <optional>
#include <string_view>

namespace brightmere {

std::optional<int> ParseDebugInt(std::string_view text);
/// With a point, and perhaps an exponent.
std::optional<float> ParseDebugFloat(std::string_view text);
/// Seconds, from "90", "1.5" or "1:30"; never negative.
std::optional<float> ParseDebugTime(std::string_view text);

}  // namespace brightmere
