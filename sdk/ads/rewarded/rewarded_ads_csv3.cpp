/*
 * A fill of the base unit sets the floor for a top unit: OnFill passes the larger of two eCPMs to
 * GetTopRewardedAdId and requests the unit that comes back. A top unit that has been shown is
 * requested again as it is, so its floor is chosen afresh only at the next base fill.
 * GetMaxRewardedAd settles which of the two is shown.
 */
#include "sdk/ads/rewarded/rewarded_ads_csv3.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/preferences.h"

namespace brightmere::sdk {
namespace {

/// The average over all the videos that the player has ever been shown.
double HistoryEcpm() {
    const int count = Preferences::GetInt(AdConst::HISTORY_REWARDS_COUNT);
    // With no counted video the average is 0, which also avoids a division by zero. Revenue of
    // 0.05 over 4 videos gives 0.05 * 1000 / 4 = 12.5.
    if (count < 1) return 0;
    return Preferences::GetFloat(AdConst::HISTORY_REWARDS_REVENUE) * 1000 / static_cast<float>(count);
}

}  // namespace

void RewardedAdsCsv3::OnFill(const AdInfo& ad) {
    // A top unit's fill neither resets the retry count nor starts another top request.
    if (ad.adUnitId != baseAdId) return;
    retryAttempt = 0;
    const std::string top = GetTopRewardedAdId(std::max(EcpmOf(ad.revenue), HistoryEcpm()));
    Log(fmt::format("topRewardedAdId : {}, ecpm = {}, history ecpm = {}", top, EcpmOf(ad.revenue),
                    HistoryEcpm()));
    RequestTopRewardedVideo(top);
}

void RewardedAdsCsv3::RequestAfterShow(const std::string& shownUnit) {
    if (shownUnit == baseAdId) {
        RequestRewardedVideo();
    } else {
        RequestTopRewardedVideo(shownUnit);
    }
}

std::string RewardedAdsCsv3::GetMaxRewardedAd() const {
    const auto top = std::ranges::find_if(adsInfoList, IsReady, &AdConfigInfo::aid);
    if (top == adsInfoList.end()) return baseAdId;
    const AdInfo* topAd = GetAdInfo(top->aid);
    // A ready top unit without a recorded AdInfo wins even over a ready base unit.
    if (!IsBaseRewardedAdReady() || !topAd) return top->aid;
    const AdInfo* baseAd = GetAdInfo(baseAdId);
    if (!baseAd) return baseAdId;
    Log(fmt::format("Compare ad value to show : main-{}, top-{}", baseAd->revenue, topAd->revenue));
    return topAd->revenue >= baseAd->revenue ? top->aid : baseAdId;
}

bool RewardedAdsCsv3::IsTopRewardedAdReady() const {
    return std::ranges::any_of(adsInfoList, IsReady, &AdConfigInfo::aid);
}

std::string RewardedAdsCsv3::GetTopRewardedAdId(double baseEcpm) const {
    return adsInfoList.empty() ? "" : FloorAbove(baseEcpm).aid;
}

void RewardedAdsCsv3::RequestTopRewardedVideo(const std::string& topRewardedAdId) {
    if (!HasMediationStarted() || topRewardedAdId.empty()) return;
    // One ready top unit blocks the request, even if it is not the unit asked for.
    if (IsTopRewardedAdReady()) {
        Log("top rewarded video ready");
        return;
    }
    Log("RequestTopRewardedVideo " + topRewardedAdId);
    RequestUnit(topRewardedAdId, "0-1", NoCacheSize);
}

}  // namespace brightmere::sdk
