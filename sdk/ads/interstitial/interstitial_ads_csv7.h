// The default interstitial strategy: the waterfall alone, with the base unit to begin and to fall back on.
#pragma once

#include "sdk/ads/interstitial/waterfall_interstitial_ads.h"

namespace brightmere::sdk {

class InterstitialAdsCsv7 final : public WaterfallInterstitialAds {
public:
    explicit InterstitialAdsCsv7(const InterstitialSetup& setup) : WaterfallInterstitialAds(setup, "csv7") {}

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    bool ShouldRequest() const override;
    std::string_view NotReadyMessage() const override { return "Interstital not ready"; }

    void OnInterstitialAdLoadedEvent(const SharedAd& ad) override { TakeFill(ad, zoltAdsList); }
    void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZoltAdError& error) override;
    void OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) override;
    void CloseAfterResume(const PluginShow& show) override;
};

}  // namespace brightmere::sdk
