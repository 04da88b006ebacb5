// Values to and from text. The readers take any bytes, never throw, and ignore the device's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/value.h"

namespace brightmere::services {

enum class EnumForm { Name, Number };

/// Compact JSON. Bytes that are not UTF-8 are replaced, and a number that is not finite becomes null.
std::string ToJson(const Value& value, EnumForm enums = EnumForm::Name);
std::string ToJson(const Dictionary& dictionary, EnumForm enums = EnumForm::Name);

/// Whole numbers come out as `int64_t` and the others as `double`. Absent for text that is not JSON or is
/// nested absurdly deep.
std::optional<Value> ParseJson(std::string_view text);
std::optional<Dictionary> ParseJsonObject(std::string_view text);
std::optional<ValueList> ParseJsonList(std::string_view text);

/// The whole text as a finite number, give or take blanks around it and a plus sign. `Number` is `int32_t`,
/// `int64_t`, `float` or `double`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// "true" or "false" in any letter case, give or take blanks.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace brightmere::services
