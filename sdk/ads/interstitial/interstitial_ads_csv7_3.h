// The interstitial strategy whose lane is switched on by the first failed climb, and then keeps one ad in
// stock. Its history has a configurable length, and it retries sooner than the others.
#pragma once

#include "sdk/ads/interstitial/lane_interstitial_ads.h"

namespace brightmere::sdk {

class InterstitialAdsCsv7_3 final : public LaneInterstitialAds {
public:
    explicit InterstitialAdsCsv7_3(const InterstitialSetup& setup);

private:
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) override;
    bool ShouldRequest() const override {
        return WantsMoreWinners(CountWinners(zoltAdsList) + CountWinners(safeAdList));
    }
    bool HasRoomInLane() const override;
    void RefillAtCheck() override;
    void ReportWinner(size_t /*cycleFills*/) const override {}
    void LogShowRequest(const std::string& placement) const override {
        Log("ShowInterstitial: " + placement);
    }
    std::string_view LaneLoadMessage() const override { return "Load Default Ad: "; }
    void LogLaneMaxRevenue(double revenue) const override;

    void OnInterstitialAdLoadedEvent(const SharedAd& ad) override;
    void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZoltAdError& error) override;
    /// The maker's own cross-promotion earns nothing.
    bool CountsRevenueOf(const ZoltAdInfo& ad) const override { return ad.networkName != HouseNetworkName; }
    void OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) override;

    /// Until the lane is on, every answer for the base unit counts as the waterfall's, even one that the end
    /// of a show had the lane ask for.
    bool IsLaneAnswer(const std::string& adUnitId) const {
        return shouldLaunchSafeProgress && adUnitId == baseAdId;
    }
    void RefreshHistorySize();
    void RetryBaseLater();
    double GetCurrentDFRevenue();

    bool shouldLaunchSafeProgress = false;
};

}  // namespace brightmere::sdk
