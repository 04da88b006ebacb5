// The ad that greets a player who comes back to the application.
#pragma once

#include "sdk/ads/single_unit_ads.h"

namespace brightmere::sdk {

class AppOpenAds final : public SingleUnitAds {
public:
    static constexpr std::string_view TAG = "ZoltAdsAppOpen";

    explicit AppOpenAds(std::string unit);

    void InitializeAppOpenAds() { Start(); }
    bool IsAppOpenAdReady() const { return IsUnitReady(); }
    bool ShowAppOpenAd(const std::string& placement, Dictionary customData, Action onDismiss);

private:
    AdShowDetails RevenueDetails() const override { return {.requestKey = showingRequestKey}; }
    void OnHidden(const AdInfo& ad) override;
};

}  // namespace brightmere::sdk
