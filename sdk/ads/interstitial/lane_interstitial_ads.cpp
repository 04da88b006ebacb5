/*
 * Keeps a second chain of base unit requests going beside the waterfall, with its own request key,
 * retry count and revenue history. `LaunchSafeProcess` is its one entry: a cached fill calls it
 * again for the next ad, a failure calls it after a back-off, and it ends the chain when
 * `HasRoomInLane` says no. The end of a show refills the waterfall and the lane together. The
 * lane's revenues are written to the preferences, so a later run can climb from them.
 */
#include "sdk/ads/interstitial/lane_interstitial_ads.h"

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/status_manager.h"

namespace brightmere::sdk {
namespace {

constexpr size_t LaneHistorySize = 3;
constexpr float PauseAfterFailedClimbSeconds = 2;

std::string LaneHistoryKey(size_t index) {
    return fmt::format(AdConst::HISTORY_MAX_REVENUE_DF, ToString(AdFormat::INTER), index);
}

}  // namespace

void LaneInterstitialAds::LaunchSafeProcess() {
    if (!HasRoomInLane()) {
        Log(fmt::format("Stop load default ad, total cache size: {}", CacheSize()));
        return;
    }
    safeRequestKey = NewRequestKey();
    EventManager::TriggerAdRequestEvent(EventConst::AdRequest, LaneRequest());
    Log(fmt::format("{}{}", LaneLoadMessage(), baseAdId));
    StartLoadTask(baseAdId);
}

bool LaneInterstitialAds::TakeLaneFill(const SharedAd& ad) {
    safeRetryAttempt = 0;
    Stamp(*ad, LaneRequest());
    // An ad that is not cached leaves no trace in the stock or the histories and asks for no
    // successor; the lane then waits for the next refill.
    if (!ad->isCached) return false;
    safeAdList.push_back(ad);
    SetHistoryRevenue(AdFormat::INTER, ad->revenue);
    SetDFHistoryRevenue(ad->revenue);
    ReportFill(LaneRequest(), *ad);
    // The ad is in `safeAdList` by now, so the check for room counts it. In csv7.3, where only an
    // empty lane has room, one fill ends the chain here.
    LaunchSafeProcess();
    return true;
}

void LaneInterstitialAds::TakeLaneFailure(const ZoltAdError& error, int maxBackOffExponent) {
    ReportFailure(LaneRequest(), error);
    RetryWithBackOff(safeRetryAttempt, [this] { LaunchSafeProcess(); }, maxBackOffExponent);
}

void LaneInterstitialAds::SetDFHistoryRevenue(double revenue) {
    if (dfHistoryRevenueList.size() == LaneHistorySize)
        dfHistoryRevenueList.erase(dfHistoryRevenueList.begin());
    dfHistoryRevenueList.push_back(revenue);
    // Every entry is written again because dropping the oldest moves the rest: after 1, 2, 3 a
    // fill of 4 leaves 2, 3, 4, and each index holds a new value.
    for (size_t i = 0; i < dfHistoryRevenueList.size(); ++i) {
        Preferences::SetFloat(LaneHistoryKey(i), static_cast<float>(dfHistoryRevenueList[i]));
    }
}

double LaneInterstitialAds::GetDFHistoryMaxRevenue() {
    // The preferences are read only while the list is empty, as at the start of a run; from then
    // on the list in memory is the one that counts.
    if (dfHistoryRevenueList.empty()) {
        for (size_t i = 0; i < LaneHistorySize; ++i) {
            if (Preferences::HasKey(LaneHistoryKey(i)))
                dfHistoryRevenueList.push_back(Preferences::GetFloat(LaneHistoryKey(i)));
        }
    }
    const double best = MaxRevenue(dfHistoryRevenueList);
    LogLaneMaxRevenue(best);
    return best;
}

bool LaneInterstitialAds::WantsMoreWinners(int winners) const {
    if (adsInfoList.empty()) return false;
    Log(fmt::format("winner size {}, cache size {} + {}", winners, zoltAdsList.size(), safeAdList.size()));
    return winners < WantedWinners;
}

void LaneInterstitialAds::EndCycleAfterFailedClimb() {
    // Comes before `ShouldRequest`, which counts winners: with the cycle's best ad still unmarked,
    // one cycle too many could be asked for.
    SetWinner();
    if (ShouldRequest()) StatusManager::Invoke([this] { StartCycle(); }, PauseAfterFailedClimbSeconds);
}

int64_t LaneInterstitialAds::ConfiguredSize(std::string_view remoteKey, int64_t remoteDefault) const {
    return logicConfig ? logicConfig->size : FirebaseRemoteConfig::GetLongValue(remoteKey, remoteDefault);
}

void LaneInterstitialAds::FinishHiddenShow() {
    ClearShowedReqeustKey();
    RefillAfterShow();
    PostDismissHandler();
}

void LaneInterstitialAds::RefillAfterShow() {
    StartCycleIfDue();
    LaunchSafeProcess();
}

void LaneInterstitialAds::CloseAfterResume(const PluginShow& show) {
    // Takes the key from `show` itself, so the report does not depend on the showing key that is
    // cleared next.
    DismissAfterResume(show);
    ClearShowedReqeustKey();
    RefillAfterShow();
    RunDismissHandler();
    ReleaseScreen();
}

Dictionary LaneInterstitialAds::ShowEventExtra() const {
    return {{AdParameter::AdLoadState, GetLoadState()}};
}

std::string_view LaneInterstitialAds::GetLoadState() const {
    // A load in flight outranks a waiting retry. Only csv7.3 sets `isWaittingForRetry`; in csv7.2
    // an idle waterfall is "Stop".
    if (isLoadingAd) return ToString(loadState);
    return isWaittingForRetry ? "Wait" : "Stop";
}

}  // namespace brightmere::sdk
