/*
 * Runs the waterfall over the floors and the lane over the base unit side by side, and sorts each
 * answer by its unit: the base unit's goes to the lane, any other to the waterfall. The two meet
 * in the revenue history, where the lane's first fill gives the waterfall its starting floor, and
 * a failed load below the top climbs from the best of the lane's recent revenues.
 */
#include "sdk/ads/interstitial/interstitial_ads_csv7_2.h"

#include <fmt/format.h>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/frequency_cap.h"
#include "sdk/core/remote_keys.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {
namespace {

/// The lane stops once this many ads of any unit are cached.
constexpr int EnoughAds = 3;
constexpr int MaxBackOffExponent = 6;

}  // namespace

void InterstitialAdsCsv7_2::InitializeInterstitialAds() {
    LaneInterstitialAds::InitializeInterstitialAds();
    LaunchSafeProcess();
}

std::optional<AdConfigInfo> InterstitialAdsCsv7_2::GetAdUnitId(double baseRevenue) {
    if (adsInfoList.empty()) return std::nullopt;
    if (baseRevenue != 0) return FloorAbove(EcpmOf(baseRevenue));
    const double best = GetHistoryMaxRevenue(AdFormat::INTER);
    if (best == 0) return std::nullopt;
    return FloorReachedBy(EcpmOf(best));
}

bool InterstitialAdsCsv7_2::HasRoomInLane() const {
    const int64_t laneSize = ConfiguredSize(RemoteKeys::default_interstitial_cache_size,
                                            RemoteKeys::default_default_interstitial_cache_size);
    return std::ssize(safeAdList) < laneSize && CacheSize() < EnoughAds;
}

void InterstitialAdsCsv7_2::RefillAtCheck() {
    StartCycle();
    LaunchSafeProcess();
}

void InterstitialAdsCsv7_2::LogLaneMaxRevenue(double revenue) const {
    ZoltLogger::Log(fmt::format("max default revenue : {}", revenue));
}

void InterstitialAdsCsv7_2::OnInterstitialAdLoadedEvent(const SharedAd& ad) {
    if (ad->adUnitId != baseAdId) {
        TakeFill(ad, zoltAdsList);
        return;
    }
    // Read before `TakeLaneFill`, which records this ad's revenue in the history: afterwards a
    // first fill would look like any later one, and would not start the waterfall.
    const bool wasFirst = IsFirstAd();
    if (TakeLaneFill(ad) && wasFirst) StartCycle();
}

void InterstitialAdsCsv7_2::OnInterstitialAdLoadFailedEvent(const std::string& adUnitId,
                                                            const ZoltAdError& error) {
    if (adUnitId == baseAdId) {
        TakeLaneFailure(error, MaxBackOffExponent);
        return;
    }
    TakeFailure(error);
    if (loadState == LoadState::TOP) {
        EndCycleAfterFailedClimb();
    } else {
        // With the base unit left to the lane, a failure here has no base load to fall back on, so
        // the lane's past revenue serves as the next step's starting point.
        Climb(GetDFHistoryMaxRevenue());
    }
}

void InterstitialAdsCsv7_2::OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) {
    // Every close that arrives here starts the cap, even that of a show that no longer holds the
    // screen, which gets no dismiss event, refill or answer.
    FrequencyCap::RecordClose(ad.placement);
    Log(DescribeAd("OnInterstitialAdHiddenEvent", ad));
    if (!ReleaseScreen()) return;
    ReportDismiss(ad);
    FinishHiddenShow();
}

}  // namespace brightmere::sdk
