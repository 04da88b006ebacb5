// Install attribution: which campaign brought the player, and the conversions and revenue reported back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/types.h"

namespace brightmere::sdk {

class AttributionManager {
public:
    /// The preferences that hold the attributed campaign, and the social network's whole deep link.
    static constexpr std::string_view CampaignKey = "ZoltAppsflyerCampaign";
    static constexpr std::string_view DeepLinkKey = "FBCampaign";
    static constexpr const char* Organic = "organic";

    /// Does nothing without a developer key in the settings, or when already started.
    static void Initialize();
    static bool IsInitialized();

    /// The campaign of the deep link, else the attributed one, else "organic". Needs no start.
    static std::string GetCampaign();
    /// Empty before the start.
    static std::string GetAppsFlyerId();

    /// The hub's events of the same names arrive at these four, which do nothing before the start.
    static void TrackEvent(const std::string& token);
    static void TrackRevenueEvent(const std::string& token, const std::string& currency, double value);
    static void AdTrackEvent(const std::string& unitId, const std::string& adType, double revenue,
                             const std::string& network, const std::string& placement);
    static void OnAdditionalDataSet(const TextMap& data);

    /// Hands the push token to uninstall tracking, once a run. One that comes early waits for the start.
    static void SendNotificationToken(const std::string& token = {});
    /// Empty when a pair of digits is not hexadecimal.
    static std::vector<uint8_t> ConvertHexStringToByteArray(std::string_view hex);
};

}  // namespace brightmere::sdk
