// Counters in the preferences.
#pragma once

#include <limits>
#include <string_view>

#include "engine/platform/preferences.h"

namespace brightmere {

/// Adds one to the int under `key`, which stays put at the largest int.
inline void IncrementPreference(std::string_view key) {
    const int count = Preferences::GetInt(key);
    if (count < std::numeric_limits<int>::max()) Preferences::SetInt(key, count + 1);
}

}  // namespace brightmere
