// The frame of csv7 and its two variants. Requests run in cycles: a cycle begins at the floor that recent
// fills have reached, and tries the next floor up after each paid fill. The player sees the best-paying ad.
#pragma once

#include "sdk/ads/events/event_manager.h"
#include "sdk/ads/interstitial/interstitial_ads.h"

namespace brightmere::sdk {

class WaterfallInterstitialAds : public InterstitialAds {
public:
    void InitializeInterstitialAds() override;
    bool ShowInterstitial(const std::string& placement, const Dictionary& customData, Action onDismiss,
                          float delay) final;

protected:
    /// New cycles are wanted while fewer winners than this are cached.
    static constexpr int WantedWinners = 2;

    WaterfallInterstitialAds(const InterstitialSetup& setup, std::string_view version);

    /// Whether a new cycle is due.
    virtual bool ShouldRequest() const = 0;
    virtual void ReportWinner(size_t cycleFills) const;
    /// When a cycle is due at the regular check of the cache.
    virtual void RefillAtCheck() { StartCycle(); }
    /// When a show has ended, however it did.
    virtual void RefillAfterShow() { StartCycleIfDue(); }

    virtual void LogShowRequest(const std::string& /*placement*/) const {}
    virtual std::string_view NotReadyMessage() const = 0;
    /// What the events of a show request carry besides their own parameters.
    virtual Dictionary ShowEventExtra() const { return {}; }

    void OnInterstitialAdDisplayedEvent(const ZoltAdInfo& ad) final;
    void OnInterstitialAdDisplayFailedEvent(const ZoltAdInfo& ad, const ZoltAdError& error) final;
    void OnInterstitialAdRevenuePaidEvent(const ZoltAdInfo& ad) final;

    using BaseAds::LoadAd;
    /// Dropped while another request of the waterfall is in flight.
    void LoadAd(const AdConfigInfo& config, LoadState state) final;
    void StartCycle() { LoadAd(0, LoadState::WIN); }
    void StartCycleIfDue();
    void Climb(double revenue) { LoadAd(revenue, LoadState::TOP); }
    /// Ends the cycle, and marks its best ad.
    void SetWinner();

    /// Keeps a fill of the waterfall in `cache`, then climbs or ends the cycle.
    void TakeFill(const SharedAd& ad, AdList& cache);
    void TakeFailure(const ZoltAdError& error);
    static void Stamp(ZoltAdInfo& ad, const AdRequest& request);
    void ReportFill(const AdRequest& request, const ZoltAdInfo& ad) const;
    void ReportFailure(const AdRequest& request, const ZoltAdError& error) const;
    void ReportDismiss(const ZoltAdInfo& ad) const;
    void PostDismissHandler();

    int CacheSize() const { return static_cast<int>(zoltAdsList.size() + safeAdList.size()); }
    static int CountWinners(const AdList& ads);

private:
    AdRequest Request() const { return {AdFormat::INTER, waterfallConfig, requestType, requestKey}; }
    void SendNoAdEvent(const std::string& placement) const;
    void CheckCacheExpired();

    /// The candidates for this cycle's winner, which include fills that the plug-in did not keep.
    AdList cachedAdList;
    /// "unit_keywords" of the request in flight, and of the highest floor.
    std::string waterfallConfig;
    std::string topConfig;
};

}  // namespace brightmere::sdk
