// The rewarded strategy with a small cache. Every paid fill climbs to a higher floor until the cache is full,
// and a cache that has run low is refilled at the floor that recent fills have reached.
#pragma once

#include "sdk/ads/rewarded/rewarded_ads.h"

namespace brightmere::sdk {

class RewardedAdsCsv7 : public RewardedAds {
public:
    explicit RewardedAdsCsv7(const RewardedSetup& setup, std::string_view version = "csv7")
        : RewardedAds(setup, version) {}

    bool IsRewardedAvailable() const final { return HasMediationStarted() && GetCacheSize() > 0; }

protected:
    /// With this many units ready, the cache counts as full.
    virtual int64_t ClimbLimit() const;
    /// A free floor above `ecpm`, with `step` as the stride of the search from the lowest floor up.
    virtual std::optional<AdConfigInfo> FloorToClimbTo(double ecpm, int32_t step) const;

    static bool IsAdIdAvaliable(const std::string& adId) { return !IsReady(adId); }

private:
    using RewardedAds::LoadAd;
    /// A unit holds one ad at a time, so a request is dropped from its load until its close.
    void LoadAd(const AdConfigInfo& config, LoadState state) final;
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) final;
    void RequestFirst() final { LoadAd(BaseUnit(), LoadState::BASE); }
    void OnFill(const AdInfo& ad) final;
    /// Acts on the latest request that was started, which need not be the one that failed.
    void OnNoFill(const std::string& adUnitId) final;
    void RequestAfterShow(const std::string& /*shownUnit*/) final { RefillIfDue(); }
    /// The last of the ready units that pay most.
    std::string GetMaxRewardedAd() const final;

    bool ShouldRequest() const;
    void RefillIfDue();
    std::optional<AdConfigInfo> FloorToRefill(double ecpm) const;
    std::optional<AdConfigInfo> FirstFreeFloor() const;
    /// What to fall back on when a refill has failed.
    std::optional<AdConfigInfo> GetBaseAdUnit() const;
};

}  // namespace brightmere::sdk
