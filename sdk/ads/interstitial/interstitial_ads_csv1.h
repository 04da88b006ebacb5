// The interstitial strategy with one unit and no waterfall.
#pragma once

#include "sdk/ads/interstitial/interstitial_strategy.h"
#include "sdk/ads/single_unit_ads.h"

namespace brightmere::sdk {

class InterstitialAdsCsv1 final : public SingleUnitAds, public InterstitialStrategy {
public:
    InterstitialAdsCsv1(std::string unit, std::string slot);

    void InitializeInterstitialAds() override;
    bool IsInterstitialReady() const override { return IsUnitReady(); }
    bool ShowInterstitial(const std::string& placement, const Dictionary& customData, Action onDismiss,
                          float delay) override;

private:
    AdShowDetails RevenueDetails() const override;
    /// Whichever of these two comes first closes the show.
    void OnHidden(const AdInfo& ad) override;
    void OnApplicationResumeEvent();
};

}  // namespace brightmere::sdk
