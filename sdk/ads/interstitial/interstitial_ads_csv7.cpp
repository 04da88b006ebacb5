/*
 * Chooses the next unit of a single chain of requests, and settles what follows a failed load, a
 * close or a resume. A failure is answered by the state its load was started in: a base load is
 * retried after a back-off, a top load ends the cycle, and a win load falls back on the base unit.
 * Both ways of closing a show clear its key, refill and answer the caller.
 */
#include "sdk/ads/interstitial/interstitial_ads_csv7.h"

#include <fmt/format.h>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/frequency_cap.h"

namespace brightmere::sdk {
namespace {

constexpr int WantedAds = 3;

}  // namespace

std::optional<AdConfigInfo> InterstitialAdsCsv7::GetAdUnitId(double baseRevenue) {
    if (adsInfoList.empty()) return BaseUnit();
    if (baseRevenue != 0) return FloorAbove(EcpmOf(baseRevenue));
    const double best = GetHistoryMaxRevenue(AdFormat::INTER);
    return best == 0 ? BaseUnit() : FloorReachedBy(EcpmOf(best));
}

bool InterstitialAdsCsv7::ShouldRequest() const {
    if (adsInfoList.empty()) return CacheSize() < WantedAds;
    const int winners = CountWinners(zoltAdsList);
    Log(fmt::format("winner size {}, cache size {}", winners, CacheSize()));
    // Either shortage is enough: with two ads in the cache another cycle is due, however many
    // winners are among them.
    return winners < WantedWinners || CacheSize() < WantedAds;
}

void InterstitialAdsCsv7::OnInterstitialAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                                          const ZoltAdError& error) {
    // Clears `isLoadingAd`, without which `LoadAd` would turn away the request that follows a
    // failed win load.
    TakeFailure(error);
    switch (loadState) {
        case LoadState::BASE: RetryWithBackOff(retryAttempt, [this] { StartCycleIfDue(); }); break;
        case LoadState::TOP:
            SetWinner();
            StartCycleIfDue();
            break;
        case LoadState::WIN: LoadAd(BaseUnit(), LoadState::BASE); break;
    }
}

void InterstitialAdsCsv7::OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) {
    Log(DescribeAd("OnInterstitialAdHiddenEvent", ad));
    // A show that has already lost the screen is neither reported nor answered again; its close
    // only starts the cap.
    if (ReleaseScreen()) {
        ReportDismiss(ad);
        ClearShowedReqeustKey();
        RefillAfterShow();
        RunDismissHandler();
    }
    FrequencyCap::RecordClose(ad.placement);
}

void InterstitialAdsCsv7::CloseAfterResume(const PluginShow& show) {
    ReleaseScreen();
    RunDismissHandler();
    ClearShowedReqeustKey();
    RefillAfterShow();
    DismissAfterResume(show);
}

}  // namespace brightmere::sdk
