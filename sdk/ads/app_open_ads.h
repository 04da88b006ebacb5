// The ad that greets a player who comes back to the application.
#pragma once

#include "sdk/ads/single_unit_ads.h"

namespace brightmere::sdk {

class AppOpenAds final : public SingleUnitAds {
public:
    static constexpr std::string_view TAG = "ZoltAdsAppOpen";

    explicit AppOpenAds(std::string unit);

    void InitializeAppOpenAds();
    bool IsAppOpenAdReady() const { return IsUnitReady(); }
    bool ShowAppOpenAd(const std::string& placement, Dictionary customData, Action onDismiss);

private:
    void OnAppOpenLoadFailedEvent(const std::string& adUnitId, const AdError& error);
    void OnAppOpenRevenuePaidEvent(const SingleUnitShow& show, const AdInfo& ad) const;
    void OnAppOpenHiddenEvent(SingleUnitShow& show, const AdInfo& ad);
};

}  // namespace brightmere::sdk
