/*
 * Units are loaded one after another until enough are ready, and the outcome of each request
 * decides the next. A fill climbs through OnFill, while a failure goes through OnNoFill, which
 * acts on the loadState that LoadAd stored. GetAdUnitId reads a nonzero revenue as a climb and 0
 * as a refill. The floor searches rely on adsInfoList running from the highest floor to the
 * lowest.
 */
#include "sdk/ads/rewarded/rewarded_ads_csv7.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "sdk/core/firebase_remote_config.h"

namespace brightmere::sdk {
namespace {

int32_t RequestStep() {
    const int64_t step = FirebaseRemoteConfig::GetLongValue(RemoteKeys::rewarded_ad_request_step,
                                                            RemoteKeys::default_rewarded_ad_request_step);
    // FloorToClimbTo subtracts this stride from its index, so a step of 0 would repeat the same
    // floor without end and a negative one would run past the list.
    return std::max(static_cast<int32_t>(step), 1);
}

}  // namespace

void RewardedAdsCsv7::LoadAd(const AdConfigInfo& config, LoadState state) {
    const std::string& unit = config.aid;
    // The base unit counts as BASE whatever the caller passed, so its failure leads to the delayed
    // retry in OnNoFill.
    const LoadState effective = unit == baseAdId ? LoadState::BASE : state;
    Log(fmt::format("LoadAd id : {}, ecpm: {} loadState :{}, isReady :{}", unit, config.ecpm,
                    ToString(effective), Value(IsReady(unit)).Text()));
    if (IsReady(unit)) return;
    if (loadingIdList.contains(unit)) {
        Log(unit + " is loading.");
    } else if (unit == displaying_id) {
        Log(unit + " is displaying.");
    } else {
        // Set only when a request really starts; a dropped call leaves the state of the earlier
        // request for OnNoFill.
        loadState = effective;
        requestType = InitRequestType();
        RequestUnit(unit, requestType, GetCacheSize());
    }
}

std::optional<AdConfigInfo> RewardedAdsCsv7::GetAdUnitId(double baseRevenue) {
    // With nothing ready, the base unit comes before every floor, even for a climb.
    if (adsInfoList.empty() || GetCacheSize() == 0) return BaseUnit();
    std::optional<AdConfigInfo> floor;
    if (baseRevenue != 0) {
        floor = FloorToClimbTo(EcpmOf(baseRevenue), RequestStep());
    } else {
        const double best = GetHistoryMaxRevenue(AdFormat::REWARDED);
        floor = best == 0 ? BaseUnit() : FloorToRefill(EcpmOf(best));
    }
    return floor ? floor : FirstFreeFloor();
}

std::optional<AdConfigInfo> RewardedAdsCsv7::FloorToClimbTo(double ecpm, int32_t step) const {
    // The index is signed so that a stride past the front ends the loop. With floors 40, 30, 20,
    // 10, an eCPM of 12 and a step of 2, it tests 10, skips 20 and returns 30 if that is free.
    for (int64_t i = std::ssize(adsInfoList) - 1; i >= 0; i -= step) {
        const AdConfigInfo& floor = adsInfoList[static_cast<size_t>(i)];
        if (floor.ecpm > ecpm && IsAdIdAvaliable(floor.aid)) return floor;
    }
    return std::nullopt;
}

std::optional<AdConfigInfo> RewardedAdsCsv7::FloorToRefill(double ecpm) const {
    for (size_t i = adsInfoList.size(); i-- > 0;) {
        // Picks the floor just under the first one above `ecpm`: with floors 40, 30, 20, 10 and an
        // eCPM of 25, 30 is the first above, so 20 is returned. If 20 is ready, the search moves
        // up and tries 30. The min keeps the lowest floor from reading past the end; it then
        // stands for itself.
        const AdConfigInfo& below = adsInfoList[std::min(i + 1, adsInfoList.size() - 1)];
        if (adsInfoList[i].ecpm > ecpm && IsAdIdAvaliable(below.aid)) return below;
    }
    return std::nullopt;
}

std::optional<AdConfigInfo> RewardedAdsCsv7::FirstFreeFloor() const {
    const auto free = std::ranges::find_if(adsInfoList, IsAdIdAvaliable, &AdConfigInfo::aid);
    return free != adsInfoList.end() ? std::optional(*free) : std::nullopt;
}

std::optional<AdConfigInfo> RewardedAdsCsv7::GetBaseAdUnit() const {
    if (IsAdIdAvaliable(baseAdId)) return BaseUnit();
    const AdInfo* baseAd = GetAdInfo(baseAdId);
    for (const AdConfigInfo& floor : adsInfoList | std::views::reverse) {
        if (IsAdIdAvaliable(floor.aid) && (!baseAd || floor.ecpm > EcpmOf(baseAd->revenue))) return floor;
    }
    return FirstFreeFloor();
}

int64_t RewardedAdsCsv7::ClimbLimit() const {
    return FirebaseRemoteConfig::GetLongValue(RemoteKeys::rewarded_ad_cache_max,
                                              RemoteKeys::default_rewarded_ad_cache_max);
}

void RewardedAdsCsv7::OnFill(const AdInfo& ad) {
    retryAttempt = 0;
    // A fill with revenue 0 must not go on, as GetAdUnitId would take the 0 for a refill.
    if (!adsInfoList.empty() && ad.revenue != 0 && GetCacheSize() < ClimbLimit())
        LoadAd(ad.revenue, LoadState::TOP);
}

void RewardedAdsCsv7::OnNoFill(const std::string& /*adUnitId*/) {
    if (loadState == LoadState::BASE) {
        RetryWithBackOff(retryAttempt, [this] { RefillIfDue(); });
    } else if (loadState == LoadState::TOP) {
        RefillIfDue();
    } else if (const auto fallback = GetBaseAdUnit(); fallback && !fallback->aid.empty()) {
        // Marked BASE even when the fallback is a top unit, so a second failure waits for the
        // back-off instead of falling back again.
        LoadAd(*fallback, LoadState::BASE);
    }
}

bool RewardedAdsCsv7::ShouldRequest() const {
    const int cacheSize = GetCacheSize();
    // Without top units there is only the base unit to hold, so the configured minimum is not
    // consulted.
    if (adsInfoList.empty()) return cacheSize == 0;
    const int64_t least = FirebaseRemoteConfig::GetLongValue(RemoteKeys::rewarded_ad_cache_min,
                                                             RemoteKeys::default_rewarded_ad_cache_min);
    Log(fmt::format("cacheSize: {}, minCacheSize: {}", cacheSize, least));
    return cacheSize < least;
}

void RewardedAdsCsv7::RefillIfDue() {
    if (ShouldRequest()) LoadAd(0, LoadState::WIN);
}

std::string RewardedAdsCsv7::GetMaxRewardedAd() const {
    std::string best;
    double bestRevenue = 0;
    if (IsReady(baseAdId)) {
        best = baseAdId;
        if (const AdInfo* ad = GetAdInfo(baseAdId)) bestRevenue = ad->revenue;
    }
    for (const AdConfigInfo& floor : adsInfoList) {
        if (!IsReady(floor.aid)) continue;
        // The >= lets a later, lower floor win a tie, and lets a reported revenue of 0 replace a
        // unit that has none on record. The result is empty when no unit is ready.
        if (const AdInfo* ad = GetAdInfo(floor.aid); ad && ad->revenue >= bestRevenue) {
            best = floor.aid;
            bestRevenue = ad->revenue;
        }
        // A unit whose fill was never reported is better than none, but loses to any that was.
        if (best.empty()) best = floor.aid;
    }
    return best;
}

}  // namespace brightmere::sdk
