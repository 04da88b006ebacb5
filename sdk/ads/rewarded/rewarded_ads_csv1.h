// The rewarded strategy with one unit.
#pragma once

#include "sdk/ads/rewarded/base_unit_rewarded_ads.h"

namespace brightmere::sdk {

class RewardedAdsCsv1 final : public BaseUnitRewardedAds {
public:
    RewardedAdsCsv1(const std::string& unit, const std::string& slot)
        : BaseUnitRewardedAds({unit, slot}, "csv1") {}

    bool IsRewardedAdReady() const { return HasMediationStarted() && IsReady(baseAdId); }
    bool IsRewardedAvailable() const override { return IsRewardedAdReady(); }

private:
    void OnFill(const AdInfo& /*ad*/) override { retryAttempt = 0; }
    void RequestAfterShow(const std::string& /*shownUnit*/) override { RequestRewardedVideo(); }
    std::string GetMaxRewardedAd() const override { return baseAdId; }

    /// Nothing is counted: the one ad is there at its fill and its show, and gone otherwise.
    int ReportedCacheSize(AdLifecycle moment) const override {
        return moment == AdLifecycle::Loaded || moment == AdLifecycle::Display ? 1 : 0;
    }

    /// Here the reward waits for the network, or for the close.
    void OnApplicationResumeEvent() override {}
};

}  // namespace brightmere::sdk
