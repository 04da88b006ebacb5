// Keeps a distance between the full-screen ads that come unasked. Rewarded videos are the player's own wish,
// and do not count.
#pragma once

#include <string>

#include "sdk/ads/ad_sdk_config.h"

namespace brightmere::sdk {

class FrequencyCap {
public:
    /// Without a placement only the overall clock is set.
    static void RecordClose(const std::string& placement = {});
    /// Without a placement only the overall cap is asked. A clock that was set back counts by its distance.
    static bool IsCapped(const AdSdkConfig& config, const std::string& placement = {});
};

}  // namespace brightmere::sdk
