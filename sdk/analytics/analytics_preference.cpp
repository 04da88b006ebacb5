/*
 * Turns each fact into a preference key built from its arguments, then counts under that key or
 * checks that it exists. A reader finds what a writer stored only because both build the key with
 * the same function, and changing a format would orphan the stored counts.
 */
#include "sdk/analytics/analytics_preference.h"

#include <fmt/format.h>

#include "engine/platform/preference_counter.h"

namespace brightmere::sdk {

namespace {

std::string EventKey(std::string_view eventName) {
    return fmt::format("zoltamo_event_sent_{}", eventName);
}

std::string FillKey(int format, double floor) {
    // Format 2 with floor 0.5 gives "zoltamo_2_fill_0.5", so each pair has its own count.
    return fmt::format("zoltamo_{}_fill_{}", format, floor);
}

std::string PropertyKey(std::string_view name, const Value& value) {
    // The value is part of the key: setting a property to 1 and then to 2 leaves both on record.
    return fmt::format("zoltamo_user_property_set_{}_{}", name, value.Text());
}

}  // namespace

int AnalyticsPreference::GetEventCount(std::string_view eventName) {
    return Preferences::GetInt(EventKey(eventName));
}

void AnalyticsPreference::SetEventCount(std::string_view eventName) {
    IncrementPreference(EventKey(eventName));
}

int AnalyticsPreference::GetAdFillEcpmCount(int format, double floor) {
    return Preferences::GetInt(FillKey(format, floor));
}

void AnalyticsPreference::SetAdFillEcpmCount(int format, double floor) {
    IncrementPreference(FillKey(format, floor));
}

bool AnalyticsPreference::HasSetUserProperty(std::string_view name, const Value& value) {
    return Preferences::HasKey(PropertyKey(name, value));
}

void AnalyticsPreference::SetUserProperty(std::string_view name, const Value& value) {
    Preferences::SetInt(PropertyKey(name, value), 1);
}

}  // namespace brightmere::sdk
