/*
 * Carries the waterfall's ads from request to close. A cycle is a chain of loads, one at a time:
 * each fill is stamped, stored and either climbed from or taken as the last, and then the best of
 * the cycle's fills is marked as its winner. Winners and cache size in turn decide, through
 * `ShouldRequest`, whether another cycle starts. A show takes its ad out of the stock at once and
 * keeps the ad's key and fill time for the events that follow, until its close or failure clears
 * the key and refills. A timer drops expired ads and tops up the stock.
 */
#include "sdk/ads/interstitial/waterfall_interstitial_ads.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/time.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/status_manager.h"
#include "services/ads_plugin.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {
namespace {

constexpr float CacheCheckSeconds = 300;

std::string ConfigText(const AdConfigInfo& config) {
    return config.aid + "_" + config.keywords;
}

bool DestroyIfExpired(const std::shared_ptr<ZoltAdInfo>& ad) {
    // An ad of exactly the permitted age stays. With a limit of 1000 ms and the clock at 5000, one
    // cached at 4000 is kept and one cached at 3999 is destroyed.
    if (ad->cacheTime >= StatusManager::CurrentTimeMillis() - AdConst::CACHE_EXPIRED_TIME) return false;
    // Unit and cache time together name the ad, since several ads of one unit can be in stock.
    services::Call(&services::ZoltMaxAdsManager::destroyInterstitial, ad->adUnitId, ad->cacheTime);
    return true;
}

}  // namespace

WaterfallInterstitialAds::WaterfallInterstitialAds(const InterstitialSetup& setup, std::string_view version)
    : InterstitialAds(setup) {
    AnalyticsManager::UserProperty(AdConst::InterstitialUserProperty, version);
    // The first floor in the list counts as the top: a fill from it has nowhere left to climb.
    // Without floors `topConfig` stays unset, and `TakeFill` tests for that case first.
    if (!adsInfoList.empty()) topConfig = ConfigText(adsInfoList.front());
}

void WaterfallInterstitialAds::InitializeInterstitialAds() {
    SubscribeToPlugin();
    // The watchdog of a show whose ad is on its way goes on: a resume is no news of that ad.
    mOnApplicationResumeEvent.Subscribe([this] { CloseShowsSoonAfterResume(); });
    StartCycle();
    CheckCacheExpired();
}

void WaterfallInterstitialAds::LoadAd(const AdConfigInfo& config, LoadState state) {
    // Tests and sets the flag in one step, so the waterfall has one load in flight at most.
    // `TakeFill` and `TakeFailure` clear it, and must do so before anything asks for the next
    // load.
    if (std::exchange(isLoadingAd, true)) {
        Log("Ad is loading.");
        return;
    }
    // Kept until the answer arrives, as the strategies choose their next step after a failure by
    // it.
    loadState = state;
    waterfallConfig = ConfigText(config);
    requestType = InitRequestType();
    GenerateReqeustKey();
    Log(fmt::format("LoadAd id: {}, keywords: {}, ecpm: {} loadState: {}, requestKey: {}", config.aid,
                    config.keywords, config.ecpm, ToString(state), requestKey));
    EventManager::TriggerAdRequestEvent(EventConst::AdRequest, Request());
    StartLoadTask(config.aid);
}

void WaterfallInterstitialAds::StartCycleIfDue() {
    if (ShouldRequest()) StartCycle();
}

void WaterfallInterstitialAds::TakeFill(const SharedAd& ad, AdList& cache) {
    retryAttempt = 0;
    isLoadingAd = false;
    // Stamped, and reported below, before the cycle moves on: the next `LoadAd` replaces the
    // request key and the configuration that this fill belongs to.
    Stamp(*ad, Request());
    if (ad->isCached) {
        cache.push_back(ad);
        SetHistoryRevenue(AdFormat::INTER, ad->revenue);
    }
    // Holds the fills of this cycle, cached or not, while `cache` is the stock that shows draw on.
    cachedAdList.push_back(ad);
    ReportFill(Request(), *ad);

    // The cycle ends when there are no floors, when the top one has filled, or when the ad reports
    // no revenue. `GetAdUnitId` reads 0 as the start of a cycle, so a climb from 0 would begin
    // again from the history.
    if (adsInfoList.empty() || waterfallConfig == topConfig || ad->revenue == 0) {
        SetWinner();
        StartCycleIfDue();
    } else {
        Climb(ad->revenue);
    }
}

void WaterfallInterstitialAds::TakeFailure(const ZoltAdError& error) {
    isLoadingAd = false;
    ReportFailure(Request(), error);
}

void WaterfallInterstitialAds::SetWinner() {
    // Empty when nothing filled in the cycle, and then no winner is reported. The stock shares its
    // ads with this list, so the mark set here is the one that `CountWinners` finds there.
    if (const SharedAd winner = BestOf(cachedAdList)) {
        winner->isWinner = true;
        ReportWinner(cachedAdList.size());
    }
    cachedAdList.clear();
}

void WaterfallInterstitialAds::ReportWinner(size_t cycleFills) const {
    SendAdEvent(EventConst::AdWinnerResult,
                {{AdParameter::AdFormat, AdFormat::INTER}, {AdParameter::CacheSize, cycleFills}});
}

int WaterfallInterstitialAds::CountWinners(const AdList& ads) {
    return static_cast<int>(std::ranges::count_if(ads, [](const SharedAd& ad) { return ad->isWinner; }));
}

void WaterfallInterstitialAds::Stamp(ZoltAdInfo& ad, const AdRequest& request) {
    ad.requestType = request.requestType;
    ad.requestKey = request.requestKey;
    ad.filledTime = Time::UtcNow();
}

void WaterfallInterstitialAds::ReportFill(const AdRequest& request, const ZoltAdInfo& ad) const {
    EventManager::TriggerAdRequestEvent(
        EventConst::AdFilled, request,
        {.cache_size = CacheSize(), .waterfall = ad.waterfall, .revenue = ad.revenue});
}

void WaterfallInterstitialAds::ReportFailure(const AdRequest& request, const ZoltAdError& error) const {
    EventManager::TriggerAdRequestEvent(
        EventConst::AdRequestFailed, request,
        {.cache_size = CacheSize(), .failReason = error.message, .waterfall = error.waterfall});
}

void WaterfallInterstitialAds::CheckCacheExpired() {
    StatusManager::Invoke(
        [this] {
            Log("CheckCacheExpired");
            // Expired ads go first, so that `ShouldRequest` already counts them as missing. The
            // timer fires once, and the call at the end sets the next one, 300 seconds on.
            std::erase_if(zoltAdsList, DestroyIfExpired);
            std::erase_if(safeAdList, DestroyIfExpired);
            if (ShouldRequest()) RefillAtCheck();
            CheckCacheExpired();
        },
        CacheCheckSeconds);
}

bool WaterfallInterstitialAds::ShowInterstitial(const std::string& placement, const Dictionary& customData,
                                                Action onDismiss, float delay) {
    // Comes first so that a load stuck for too long fails now and lets the waterfall move on, even
    // if this show is refused.
    CheckLoadingTaskTimeout();
    LogShowRequest(placement);
    const bool isReady = IsInterstitialReady();
    if (!isReady) Log(NotReadyMessage());
    const SharedAd ad = isReady ? GetOptimalAd() : nullptr;
    if (!ad) {
        SendNoAdEvent(placement);
        return false;
    }

    BeginShow(*ad, placement);
    onDismissHandler = std::move(onDismiss);
    // Copied for the events still to come: the show's impression, payment, failure and close are
    // told after the ad has left the stock.
    showingRequestKey = ad->requestKey;
    showingFilledTime = ad->filledTime;
    SendShowEvent(AdFormat::INTER, *ad, placement,
                  Joined({{"request_type", ad->requestType}}, ShowEventExtra()));
    // Sent before the ad is taken out, so the reported cache size includes it: 2 when one other ad
    // stays behind.
    SendTriggerAndShow(AdFormat::INTER, ad->adUnitId, placement, CacheSize(), ShowEventExtra());
    // Done now and not after `delay`, so that a second call in the meantime cannot pick the same
    // ad.
    std::erase(zoltAdsList, ad);
    std::erase(safeAdList, ad);

    const Dictionary data = EventManager::FillCustomData(customData);
    Log(fmt::format("ShowInterstitial adunit: {}, placement: {}, customData: {}", ad->adUnitId, placement,
                    services::ToJson(data)));
    // The task holds the ad by its shared pointer, which keeps it alive after both lists have
    // dropped it.
    StatusManager::Invoke([this, ad, placement, data] { ShowInterstitialAds(*ad, placement, data); }, delay);
    return true;
}

void WaterfallInterstitialAds::SendNoAdEvent(const std::string& placement) const {
    SendRefusedShow(AdFormat::INTER, placement, AdResult::NoAd, ShowEventExtra());
    SendEmptyTrigger(AdFormat::INTER, placement, ShowEventExtra());
}

void WaterfallInterstitialAds::OnInterstitialAdDisplayedEvent(const ZoltAdInfo& ad) {
    Log(fmt::format("{}, waterfall-{}", DescribeAd("OnInterstitialAdDisplayedEvent", ad), ad.waterfall));
}

void WaterfallInterstitialAds::OnInterstitialAdRevenuePaidEvent(const ZoltAdInfo& ad) {
    Log(fmt::format("{}, waterfall-{}", DescribeAd("OnInterstitialAdRevenuePaidEvent", ad), ad.waterfall));
    EventManager::TriggerAdLifecycleEvent(
        AdLifecycle::RevenuePaid, ad,
        {.requestKey = showingRequestKey, .cache_size = CacheSize(), .storage_time = GetStorageTime()});
}

void WaterfallInterstitialAds::OnInterstitialAdDisplayFailedEvent(const ZoltAdInfo& ad,
                                                                  const ZoltAdError& error) {
    // The result is not looked at: a failure is reported, refilled for and answered even if the
    // show had already lost the screen.
    ReleaseScreen();
    Log(fmt::format("{}, error-{}", DescribeAd("OnInterstitialAdDisplayFailedEvent", ad), error.message));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, ad,
                                          {.requestKey = showingRequestKey, .failReason = error.message});
    // Has to follow the report above, which reads `showingRequestKey`.
    ClearShowedReqeustKey();
    RefillAfterShow();
    PostDismissHandler();
}

void WaterfallInterstitialAds::ReportDismiss(const ZoltAdInfo& ad) const {
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, {.requestKey = showingRequestKey});
}

void WaterfallInterstitialAds::PostDismissHandler() {
    // The handler is looked up when the task runs, not when it is posted, so a caller answered in
    // between is not answered twice.
    StatusManager::ContinueWithOnMainThread([this] { RunDismissHandler(); });
}

}  // namespace brightmere::sdk
