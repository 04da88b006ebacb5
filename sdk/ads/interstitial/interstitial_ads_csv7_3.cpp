/*
 * Runs the waterfall alone at first, base unit included, and adds the lane after a climb has
 * failed at the top. That switch, `shouldLaunchSafeProgress`, decides who takes an answer for the
 * base unit, whether the periodic check refills the lane, and where a failed win load leads: to
 * the base unit before it, to a climb from the lane's revenue after it. Base unit ads are kept in
 * `safeAdList` in both phases, so the lane finds them in stock once it is on.
 */
#include "sdk/ads/interstitial/interstitial_ads_csv7_3.h"

#include <fmt/format.h>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/frequency_cap.h"
#include "sdk/core/remote_keys.h"

namespace brightmere::sdk {
namespace {

/// The lane stops once this many ads of any unit are cached.
constexpr int EnoughAds = 2;
constexpr int MaxBackOffExponent = 4;

}  // namespace

InterstitialAdsCsv7_3::InterstitialAdsCsv7_3(const InterstitialSetup& setup)
    : LaneInterstitialAds(setup, "csv7.3") {
    RefreshHistorySize();
}

void InterstitialAdsCsv7_3::RefreshHistorySize() {
    historySize =
        ConfiguredSize(RemoteKeys::history_ad_cache_size, RemoteKeys::default_history_ad_cache_size);
}

std::optional<AdConfigInfo> InterstitialAdsCsv7_3::GetAdUnitId(double baseRevenue) {
    if (adsInfoList.empty()) return std::nullopt;
    if (baseRevenue != 0) return FloorAbove(EcpmOf(baseRevenue));
    const double best = GetHistoryMaxRevenue(AdFormat::INTER);
    Log(fmt::format("max revenue : {}, history size: {}", best, historyRevenueList.size()));
    return best == 0 ? BaseUnit() : FloorReachedBy(EcpmOf(best));
}

bool InterstitialAdsCsv7_3::HasRoomInLane() const {
    // A setup without a base unit leaves the lane nothing to ask for, so it never has room.
    return safeAdList.empty() && CacheSize() < EnoughAds && !baseAdId.empty();
}

void InterstitialAdsCsv7_3::RefillAtCheck() {
    StartCycle();
    if (shouldLaunchSafeProgress) LaunchSafeProcess();
}

void InterstitialAdsCsv7_3::LogLaneMaxRevenue(double revenue) const {
    Log(fmt::format("max 3 default revenue : {}", revenue));
}

double InterstitialAdsCsv7_3::GetCurrentDFRevenue() {
    // An ad in stock says what the base unit pays now; only without one does the lane's history
    // stand in for it.
    if (safeAdList.empty()) return GetDFHistoryMaxRevenue();
    Log(fmt::format("current default revenue : {}", safeAdList.front()->revenue));
    return safeAdList.front()->revenue;
}

void InterstitialAdsCsv7_3::OnInterstitialAdLoadedEvent(const SharedAd& ad) {
    // Read again before the fill's revenue is recorded, so that a length changed remotely applies
    // from this ad on.
    RefreshHistorySize();
    if (IsLaneAnswer(ad->adUnitId)) {
        TakeLaneFill(ad);
    } else {
        TakeFill(ad, ad->adUnitId == baseAdId ? safeAdList : zoltAdsList);
    }
    Log(fmt::format("current history revenue {}", fmt::join(historyRevenueList, ",")));
}

void InterstitialAdsCsv7_3::OnInterstitialAdLoadFailedEvent(const std::string& adUnitId,
                                                            const ZoltAdError& error) {
    if (IsLaneAnswer(adUnitId)) {
        TakeLaneFailure(error, MaxBackOffExponent);
        return;
    }
    TakeFailure(error);
    if (loadState == LoadState::BASE) {
        RetryBaseLater();
    } else if (loadState == LoadState::TOP) {
        EndCycleAfterFailedClimb();
        // `std::exchange` returns the old value, so only the first failed climb starts the lane
        // here. Later ones find it on, and its own fills, failures and refills keep it going.
        if (!std::exchange(shouldLaunchSafeProgress, true)) LaunchSafeProcess();
    } else if (shouldLaunchSafeProgress) {
        Climb(GetCurrentDFRevenue());
    } else {
        LoadAd(BaseUnit(), LoadState::BASE);
    }
}

void InterstitialAdsCsv7_3::RetryBaseLater() {
    // Until the retry runs, the show events give the load state as "Wait", unless another load is
    // in flight by then. The retry asks again whether a cycle is due, as the stock may have
    // changed meanwhile.
    isWaittingForRetry = true;
    const auto retry = [this] {
        isWaittingForRetry = false;
        StartCycleIfDue();
    };
    RetryWithBackOff(retryAttempt, retry, MaxBackOffExponent);
}

void InterstitialAdsCsv7_3::OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) {
    FrequencyCap::RecordClose(ad.placement);
    Log(DescribeAd("OnInterstitialAdHiddenEvent", ad));
    // Reported whether or not the show still holds the screen; only the refill and the caller's
    // answer below depend on that.
    ReportDismiss(ad);
    if (!HoldsScreen()) return;
    FinishHiddenShow();
    ReleaseScreen();
}

}  // namespace brightmere::sdk
