// The interstitial strategy with one unit and no waterfall.
#pragma once

#include "sdk/ads/interstitial/interstitial_strategy.h"
#include "sdk/ads/single_unit_ads.h"

namespace brightmere::sdk {

class InterstitialAdsCsv1 final : public SingleUnitAds, public InterstitialStrategy {
public:
    InterstitialAdsCsv1(std::string unit, std::string slot);

    void InitializeInterstitialAds() override;
    bool IsInterstitialAdReady() const { return IsUnitReady(); }
    bool ShowInterstitialAd(const std::string& placement, const Dictionary& customData, Action onDismiss,
                            float delay);

private:
    bool IsInterstitialReady() const override { return IsInterstitialAdReady(); }
    bool ShowInterstitial(const std::string& placement, const Dictionary& customData, Action onDismiss,
                          float delay) override {
        return ShowInterstitialAd(placement, customData, std::move(onDismiss), delay);
    }

    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdError& error);
    void OnInterstitialRevenuePaidEvent(const SingleUnitShow& show, const AdInfo& ad) const;
    /// Whichever of these two comes first while the ad is on screen closes the show, and the other does
    /// nothing. A resume before the ad has appeared leaves the show to its own callbacks and to the watch.
    void OnInterstitialHiddenEvent(SingleUnitShow& show, const AdInfo& ad);
    void OnApplicationResumeEvent();
};

}  // namespace brightmere::sdk
