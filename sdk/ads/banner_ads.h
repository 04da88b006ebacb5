// The one banner. It takes one of two roads for the whole run: through the ads plug-in, or straight through
// the mediation. Without a unit, and so before the start, every call does nothing.
#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/ad_types.h"
#include "sdk/core/types.h"
#include "services/ad_mediation.h"

namespace brightmere::sdk {

class BannerAds {
public:
    static constexpr std::string_view TAG = "ZoltAdsBanner";

    static void InitBannerAds(const std::string& adUnitId, const std::string& amazonAppId,
                              const std::string& amazonSlotId, AdPosition bannerPosition);

    static void ShowBanner();
    static void HideBanner();
    /// Final: a later `ShowBanner` is ignored.
    static void DestroyBanner();
    /// The data is kept, and sent again with every show.
    static void SetBannerCustomData(const Dictionary& customData);
    /// At least once.
    static bool IsBannerLoaded();

    static void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                         const std::string& args1);
    /// As the plug-in takes them.
    static std::string GetSafeMargins();
    static services::BannerPosition retrieveBannerPosition(AdPosition position);

private:
    static void InitZoltBanner();
    static void InitializeBannerAds();
    static void InitializeMaxBannerAds();
};

}  // namespace brightmere::sdk
