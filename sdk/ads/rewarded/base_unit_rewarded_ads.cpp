/*
 * Requests the base unit whenever it is not ready, and after each of its failures asks again with
 * a back-off; the waterfall hooks only throw.
 */
#include "sdk/ads/rewarded/base_unit_rewarded_ads.h"

#include <stdexcept>

namespace brightmere::sdk {

void BaseUnitRewardedAds::RequestRewardedVideo() {
    if (!HasMediationStarted()) return;
    // A retry may find that a late fill has arrived meanwhile; stopping here avoids reporting and
    // loading a second request.
    if (IsReady(baseAdId)) {
        Log("rewarded video ready");
        return;
    }
    Log("RequestRewardedVideo: " + baseAdId);
    RequestUnit(baseAdId, "0-0", NoCacheSize);
}

void BaseUnitRewardedAds::OnNoFill(const std::string& adUnitId) {
    if (adUnitId == baseAdId) RetryWithBackOff(retryAttempt, [this] { RequestRewardedVideo(); });
}

std::optional<AdConfigInfo> BaseUnitRewardedAds::GetAdUnitId(double /*baseRevenue*/) {
    throw std::logic_error("GetAdUnitId is not implemented without a waterfall");
}

void BaseUnitRewardedAds::LoadAd(const AdConfigInfo& /*config*/, LoadState /*state*/) {
    throw std::logic_error("LoadAd is not implemented without a waterfall");
}

}  // namespace brightmere::sdk
