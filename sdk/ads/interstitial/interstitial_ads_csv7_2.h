// The interstitial strategy whose lane runs from the start. Its waterfall never asks for the base unit, and
// so waits for the lane's first fill to learn where to begin.
#pragma once

#include "sdk/ads/interstitial/lane_interstitial_ads.h"

namespace brightmere::sdk {

class InterstitialAdsCsv7_2 final : public LaneInterstitialAds {
public:
    explicit InterstitialAdsCsv7_2(const InterstitialSetup& setup) : LaneInterstitialAds(setup, "csv7.2") {}

    void InitializeInterstitialAds() override;

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    bool ShouldRequest() const override { return WantsMoreWinners(CountWinners(zoltAdsList)); }
    bool HasRoomInLane() const override;
    bool IsFirstAd() const { return historyRevenueList.empty(); }
    void RefillAtCheck() override;
    std::string_view LaneLoadMessage() const override { return "Load default Ad: "; }
    void LogLaneMaxRevenue(double revenue) const override;

    void OnInterstitialAdLoadedEvent(const SharedAd& ad) override;
    void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZoltAdError& error) override;
    void OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) override;
};

}  // namespace brightmere::sdk
