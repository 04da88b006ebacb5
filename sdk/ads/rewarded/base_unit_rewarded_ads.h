// What csv1 and csv3 share: the base unit is always kept loaded, and there is no waterfall.
#pragma once

#include "sdk/ads/rewarded/rewarded_ads.h"

namespace brightmere::sdk {

class BaseUnitRewardedAds : public RewardedAds {
protected:
    using RewardedAds::RewardedAds;

    void RequestRewardedVideo();

    void RequestFirst() final { RequestRewardedVideo(); }
    /// Only the base unit is retried.
    void OnNoFill(const std::string& adUnitId) final;

private:
    /// These two throw `std::logic_error`.
    std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) final;
    void LoadAd(const AdConfigInfo& config, LoadState state) final;
};

}  // namespace brightmere::sdk
