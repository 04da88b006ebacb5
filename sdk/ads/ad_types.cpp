/*
 * Names the values of the advertising enumerations by position, so each array must follow the
 * order of its enum; a value past the end makes at() throw.
 */
#include "sdk/ads/ad_types.h"

#include <array>

namespace brightmere::sdk {

std::string_view ToString(AdFormat format) {
    // These names also become part of the preference keys of the revenue history, so changing one
    // loses sight of what was stored under it.
    constexpr std::array Names{"INTER", "REWARDED", "BANNER", "APPOPEN"};
    return Names.at(static_cast<size_t>(format));
}

std::string_view ToString(AdResult result) {
    constexpr std::array Names{"NotInitialize", "NoAd", "Failed", "Break", "Success", "Capping"};
    return Names.at(static_cast<size_t>(result));
}

std::string_view ToString(LoadState state) {
    constexpr std::array Names{"WIN", "BASE", "TOP"};
    return Names.at(static_cast<size_t>(state));
}

std::string_view ToString(AdLifecycle lifecycle) {
    constexpr std::array Names{"Request",       "Loaded",      "LoadFailed", "Display",
                               "DisplayFailed", "RevenuePaid", "Dismiss"};
    return Names.at(static_cast<size_t>(lifecycle));
}

}  // namespace brightmere::sdk
