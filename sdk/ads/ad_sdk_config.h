// The record that starts advertising. The game sets the caps and the banner's position; the back-end fills
// in the identifiers that the settings hold, and reads the caps anew at every show.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "sdk/ads/ad_types.h"

namespace brightmere::sdk {

struct AdSdkConfig {
    using SecondsByPlacement = std::map<std::string, float>;

    void SetStoreURL(std::string url) { storeURL = std::move(url); }
    void SetInterstitialAdUnitId(std::string id) { interstitialAdUnitId = std::move(id); }
    void SetRewardedAdUnitId(std::string id) { rewardedAdUnitId = std::move(id); }
    void SetBannerAdUnitId(std::string id) { bannerAdUnitId = std::move(id); }
    void SetAppOpenAdUnitId(std::string id) { appOpenAdUnitId = std::move(id); }
    void SetAmazonAppId(std::string id) { amazonAppId = std::move(id); }
    void SetAmazonBannerId(std::string id) { amazonBannerId = std::move(id); }
    void SetAmazonInterstitialAdId(std::string id) { amazonInterstitialAdId = std::move(id); }
    void SetAmazonRewardedAdId(std::string id) { amazonRewardedAdId = std::move(id); }
    void SetFrequencyCapping(float seconds) { frequencyCapping = seconds; }
    void SetFrequencyCappingForPlacements(SecondsByPlacement caps) {
        placementsFrequencyCapping = std::move(caps);
    }
    void SetBannerPosition(AdPosition position) { bannerPosition = position; }

    std::string storeURL;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    /// App-open ads stay off without one.
    std::string appOpenAdUnitId;
    std::string amazonAppId;
    std::string amazonBannerId;
    std::string amazonInterstitialAdId;
    std::string amazonRewardedAdId;
    /// The least number of seconds from the close of an interstitial or app-open ad to the next one.
    float frequencyCapping = 0;
    /// The same between the interstitials of one placement.
    SecondsByPlacement placementsFrequencyCapping;
    AdPosition bannerPosition = AdPosition::Bottom;
};

}  // namespace brightmere::sdk
