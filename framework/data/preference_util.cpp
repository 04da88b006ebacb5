/*
 * Maps typed values onto the ints, floats and texts that the preferences store. Those three pass
 * straight through; bools, doubles, decimals and times are turned into text by Invariant and
 * parsed or compared on the way back. A key must therefore be read with the getter that matches
 * its setter.
 */
#include "framework/data/preference_util.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"

namespace brightmere {

namespace {

// Parses into a local value, so a failed parse that has already written something cannot spoil the
// default.
template <class T>
T GetParsed(std::string_view key, T defaultValue, bool (*parse)(std::string_view, T&)) {
    T value{};
    return parse(Preferences::GetString(key), value) ? value : defaultValue;
}

}  // namespace

bool PreferenceUtil::Exists(std::string_view key) {
    return Preferences::HasKey(key);
}

void PreferenceUtil::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

void PreferenceUtil::Clear() {
    Preferences::DeleteAll();
}

std::string PreferenceUtil::GetString(std::string_view key, std::string_view defalutStr) {
    return Preferences::GetString(key, defalutStr);
}

void PreferenceUtil::SetString(std::string_view key, std::string value) {
    Preferences::SetString(key, std::move(value));
}

int PreferenceUtil::GetInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void PreferenceUtil::SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

float PreferenceUtil::GetFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

void PreferenceUtil::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

bool PreferenceUtil::GetBool(std::string_view key, bool value) {
    // The default takes the same text form as a stored value, so one comparison serves both: a
    // missing key with default true gives true, while a stored "yes" gives false whatever the
    // default.
    return GetString(key, Invariant::BoolToString(value)) == Invariant::BoolToString(true);
}

void PreferenceUtil::SetBool(std::string_view key, bool value) {
    SetString(key, Invariant::BoolToString(value));
}

double PreferenceUtil::GetDouble(std::string_view key, double defaultValue) {
    return GetParsed(key, defaultValue, Invariant::DoubleParse);
}

void PreferenceUtil::SetDouble(std::string_view key, double value) {
    // Text keeps the double from being narrowed to the float that SetFloat takes.
    SetString(key, Invariant::DoubleToString(value));
}

Decimal PreferenceUtil::GetDecimal(std::string_view key, Decimal defaultValue) {
    return GetParsed(key, defaultValue, Invariant::DecimalParse);
}

void PreferenceUtil::SetDecimal(std::string_view key, Decimal value) {
    SetString(key, Invariant::DecimalToString(value));
}

DateTime PreferenceUtil::GetDateTime(std::string_view key, DateTime defaultTime) {
    return GetParsed(key, defaultTime, Invariant::TimeParse);
}

void PreferenceUtil::SetDateTime(std::string_view key, DateTime dateTime) {
    SetString(key, Invariant::TimeToString(dateTime));
}

void PreferenceUtil::LogSaveError(const std::exception& error) {
    // Called by the template Set in the header, which can thus report an error without including
    // the log or fmt.
    Console::LogError(fmt::format("Save Error: {}", error.what()));
}

}  // namespace brightmere
