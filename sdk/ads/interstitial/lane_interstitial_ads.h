// What csv7.2 and csv7.3 add to the waterfall: a second lane of requests, which keeps ads of the base unit in
// stock for when the floors do not fill.
#pragma once

#include "sdk/ads/interstitial/waterfall_interstitial_ads.h"

namespace brightmere::sdk {

class LaneInterstitialAds : public WaterfallInterstitialAds {
protected:
    using WaterfallInterstitialAds::WaterfallInterstitialAds;

    virtual bool HasRoomInLane() const = 0;
    virtual std::string_view LaneLoadMessage() const = 0;
    virtual void LogLaneMaxRevenue(double revenue) const = 0;

    /// Requests the base unit when the lane has room, even while such a request is in flight.
    void LaunchSafeProcess();
    /// True when the ad was cached, and so kept.
    bool TakeLaneFill(const SharedAd& ad);
    void TakeLaneFailure(const ZoltAdError& error, int maxBackOffExponent);
    double GetDFHistoryMaxRevenue();

    /// The rule for new cycles: never without floors, and with no limit to the cached ads.
    bool WantsMoreWinners(int winners) const;
    void EndCycleAfterFailedClimb();
    /// `logicConfig`'s size, else the remote one.
    int64_t ConfiguredSize(std::string_view remoteKey, int64_t remoteDefault) const;
    /// The end of a hidden callback that closes the show.
    void FinishHiddenShow();

    void RefillAfterShow() final;
    void CloseAfterResume(const PluginShow& show) final;
    std::string_view NotReadyMessage() const final { return "Interstitial not ready"; }
    Dictionary ShowEventExtra() const final;

    bool isWaittingForRetry = false;

private:
    AdRequest LaneRequest() const { return {AdFormat::INTER, baseAdId, "10-0", safeRequestKey}; }
    std::string_view GetLoadState() const;
    void SetDFHistoryRevenue(double revenue);

    /// Of the lane's last fills, oldest first; it outlives the run.
    std::vector<double> dfHistoryRevenueList;
    int safeRetryAttempt = 0;
    std::string safeRequestKey;
};

}  // namespace brightmere::sdk
