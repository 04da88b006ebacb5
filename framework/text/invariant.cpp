#include "framework/text/invariant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace brightmere {

namespace {

constexpr std::string_view CurrencySign = "¤";
constexpr std::string_view NotANumber = "NaN";
constexpr std::string_view Infinity = "Infinity";

static_assert(std::numeric_limits<Decimal>::digits >= 63, "whole numbers are read through a Decimal");

bool StripPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text = Trim(text.substr(prefix.size()));
    return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text = Trim(text.substr(0, text.size() - suffix.size()));
    return true;
}

bool StripEitherEnd(std::string_view& text, std::string_view mark) {
    return StripPrefix(text, mark) || StripSuffix(text, mark);
}

/// Takes off one sign, in whichever form; true for a negative.
bool StripSign(std::string_view& text) {
    if (text.starts_with('(') && text.ends_with(')')) return StripPrefix(text, "(") && StripSuffix(text, ")");
    return !StripEitherEnd(text, "+") && StripEitherEnd(text, "-");
}

std::string WithoutThousandsSeparators(std::string_view number) {
    const size_t wholeLength = std::min(number.find_first_of(".eE"), number.size());
    std::string plain(number.substr(0, wholeLength));
    std::erase(plain, ',');
    return plain.append(number.substr(wholeLength));
}

template <std::floating_point T>
std::optional<T> ParseMagnitude(std::string_view text) {
    if (text.find_first_of(".0123456789") != 0) return std::nullopt;
    const std::string plain = WithoutThousandsSeparators(text);
    T value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

template <std::floating_point T>
std::optional<T> ParseFinite(std::string_view text) {
    text = Trim(text);
    const bool currencyOutside = StripEitherEnd(text, CurrencySign);
    const bool negative = StripSign(text);
    if (!currencyOutside) StripEitherEnd(text, CurrencySign);
    const std::optional<T> magnitude = ParseMagnitude<T>(text);
    return magnitude && negative ? -*magnitude : magnitude;
}

template <std::floating_point T>
std::optional<T> ParseReal(std::string_view text) {
    std::string_view word = Trim(text);
    if (word == NotANumber) return std::numeric_limits<T>::quiet_NaN();
    const T sign = StripPrefix(word, "-") ? -1 : 1;
    if (word == Infinity) return sign * std::numeric_limits<T>::infinity();
    return ParseFinite<T>(text);
}

template <std::integral T>
std::optional<T> ParseWhole(std::string_view text, T min, T max) {
    const std::optional<Decimal> number = ParseFinite<Decimal>(text);
    if (!number || *number != std::trunc(*number) || *number < min || *number > max) return std::nullopt;
    return static_cast<T>(*number);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

template <class T>
bool Assign(std::optional<T> parsed, T& value) {
    value = parsed.value_or(T{});
    return parsed.has_value();
}

template <std::floating_point T>
std::string RealToString(T value) {
    if (std::isnan(value)) return std::string(NotANumber);
    if (std::isinf(value)) return fmt::format("{}{}", value < 0 ? "-" : "", Infinity);
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

}  // namespace

std::string Invariant::IntToString(int value) {
    return std::to_string(value);
}

bool Invariant::IntParse(std::string_view str, int& value) {
    return Assign(ParseInt(str), value);
}

int Invariant::IntParse(std::string_view str) {
    return ParseInt(str).value_or(0);
}

std::string Invariant::BoolToString(bool value) {
    return IntToString(value ? 1 : 0);
}

bool Invariant::BoolParse(std::string_view str, bool& value) {
    const std::optional<int> number = ParseInt(str);
    value = number == 1;
    return number.has_value();
}

bool Invariant::BoolParse(std::string_view str) {
    return ParseInt(str) == 1;
}

std::string Invariant::FloatToString(float value) {
    return RealToString(value);
}

bool Invariant::FloatParse(std::string_view str, float& value) {
    return Assign(ParseReal<float>(str), value);
}

float Invariant::FloatParse(std::string_view str) {
    return ParseReal<float>(str).value_or(0);
}

std::string Invariant::DoubleToString(double value) {
    return RealToString(value);
}

bool Invariant::DoubleParse(std::string_view str, double& value) {
    return Assign(ParseReal<double>(str), value);
}

double Invariant::DoubleParse(std::string_view str) {
    return ParseReal<double>(str).value_or(0);
}

std::string Invariant::DecimalToString(Decimal value) {
    return RealToString(value);
}

bool Invariant::DecimalParse(std::string_view str, Decimal& value) {
    return Assign(ParseFinite<Decimal>(str), value);
}

Decimal Invariant::DecimalParse(std::string_view str) {
    return ParseFinite<Decimal>(str).value_or(0);
}

std::string Invariant::TimeToString(DateTime time) {
    return std::to_string((time - MinDateTime).count());
}

bool Invariant::TimeParse(std::string_view str, DateTime& dateTime) {
    const auto ticks = ParseWhole<int64_t>(str, 0, (MaxDateTime - MinDateTime).count());
    dateTime = ticks ? MinDateTime + Ticks(*ticks) : UnixEpoch;
    return ticks.has_value();
}

DateTime Invariant::TimeParse(std::string_view str) {
    DateTime time;
    TimeParse(str, time);
    return time;
}

}  // namespace brightmere
