// What analytics has already sent, kept in the preferences so that conversion rules can count across runs.
#pragma once

#include <string_view>

#include "sdk/core/types.h"

namespace brightmere::sdk {

class AnalyticsPreference {
public:
    static int GetEventCount(std::string_view eventName);
    /// Adds one.
    static void SetEventCount(std::string_view eventName);

    /// How many fills of that ad format have reached the eCPM floor.
    static int GetAdFillEcpmCount(int format, double floor);
    /// Adds one.
    static void SetAdFillEcpmCount(int format, double floor);

    /// Whether the property was ever set to that value.
    static bool HasSetUserProperty(std::string_view name, const Value& value);
    static void SetUserProperty(std::string_view name, const Value& value);
};

}  // namespace brightmere::sdk
