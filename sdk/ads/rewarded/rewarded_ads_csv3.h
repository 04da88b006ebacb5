// The default rewarded strategy: the base unit, and one top unit whose floor lies just above what the base
// unit and the past videos have earned.
#pragma once

#include "sdk/ads/rewarded/base_unit_rewarded_ads.h"

namespace brightmere::sdk {

class RewardedAdsCsv3 final : public BaseUnitRewardedAds {
public:
    explicit RewardedAdsCsv3(const RewardedSetup& setup) : BaseUnitRewardedAds(setup, "csv3") {}

    bool IsRewardedAvailable() const override { return IsBaseRewardedAdReady() || IsTopRewardedAdReady(); }

private:
    void OnFill(const AdInfo& ad) override;
    void RequestAfterShow(const std::string& shownUnit) override;
    /// The base unit or the first ready top unit, which wins a tie.
    std::string GetMaxRewardedAd() const override;

    bool IsBaseRewardedAdReady() const { return HasMediationStarted() && IsReady(baseAdId); }
    bool IsTopRewardedAdReady() const;
    /// The lowest floor above `baseEcpm`, else the highest one; empty without top units.
    std::string GetTopRewardedAdId(double baseEcpm) const;
    void RequestTopRewardedVideo(const std::string& topRewardedAdId);
};

}  // namespace brightmere::sdk
