/*
 * Links the plugin's interstitial callbacks to the show and load handlers.
 * HandleBackgroundCallback raises an event by name, and the subscribers parse its text, drop
 * repeats and find the show it belongs to; news of the show in progress goes to the On...
 * handlers, news of an earlier one to TakePastNews. BeginShow has to record a show before
 * ShowInterstitialAds starts it. Three fallbacks cover missing callbacks: a watchdog for shows, a
 * check after resume, and a timeout for loads. AdsImpl::AdShown holds the screen separately for
 * each show.
 */
#include "sdk/ads/interstitial/interstitial_ads.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/runtime/time.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/ads/events/event_manager.h"
#include "sdk/ads/frequency_cap.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_sdk.h"
#include "services/ads_plugin.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {
namespace {

using services::Call;
using services::ZoltMaxAdsManager;

// How long a show may go without a callback before DismissTask gives it up.
constexpr float DismissWatchdogSeconds = 1;
/// Enough for the callbacks of the last few shows.
constexpr size_t RememberedCallbacks = 32;
constexpr size_t RememberedShows = 8;
// Marks the failures that CancelTheLoadTask raises itself, as opposed to those that the plugin
// reports.
constexpr int32_t TimeoutErrorCode = -99999;

// An unreadable text gives a default ad, so that a "hidden" or "displayFailed" can still end the
// show. ShowOf then falls back on what it knows.
ZoltAdInfo AdOrEmpty(const std::string& json) {
    return DeserializeAdInfo(json).value_or(ZoltAdInfo());
}

ZoltAdError ErrorOrEmpty(const std::string& json) {
    return DeserializeAdError(json).value_or(ZoltAdError());
}

}  // namespace

InterstitialAds::InterstitialAds(const InterstitialSetup& setup)
    : BaseAds(setup.baseAdId, setup.amazonSlotId, setup.adsInfoList), logicConfig(setup.logicConfig) {}

void InterstitialAds::HandleBackgroundCallback(Text function, Text args, Text args1) {
    using namespace services::PluginCallback;
    if (function == InterstitialLoaded) mOnInterstitialAdLoadedEvent.Raise(args);
    if (function == InterstitialLoadFailed) mOnInterstitialAdLoadFailedEvent.Raise(args, args1);
    if (function == InterstitialDisplayed) mOnInterstitialAdDisplayedEvent.Raise(args);
    if (function == InterstitialDisplayFailed) mOnInterstitialAdDisplayFailedEvent.Raise(args, args1);
    if (function == InterstitialHidden) mOnInterstitialAdHiddenEvent.Raise(args);
    if (function == InterstitialRevenuePaid) mOnInterstitialAdRevenuePaidEvent.Raise(args);
    if (function == InterstitialClicked) mOnInterstitialAdClickedEvent.Raise(args);
}

// The plugin is asked only once the mediation says it is initialized.
bool InterstitialAds::IsInterstitialReady() const {
    return Call(&services::AdMediation::IsInitialized) && Call(&ZoltMaxAdsManager::isInterstitialReady);
}

void InterstitialAds::Log(std::string_view message) {
    ZoltLogger::Log(TAG, message);
}

// The handlers keep a bare pointer to this object, so it must live as long as these events can be
// raised.
void InterstitialAds::SubscribeToPlugin() {
    mOnInterstitialAdLoadedEvent.Subscribe(std::bind_front(&InterstitialAds::OnLoadedText, this));
    mOnInterstitialAdLoadFailedEvent.Subscribe(std::bind_front(&InterstitialAds::OnLoadFailedText, this));
    mOnInterstitialAdDisplayedEvent.Subscribe([this](Text json) {
        const ZoltAdInfo ad = AdOrEmpty(json);
        if (IsRepeated("displayed", ad)) return;
        PluginShow* show = ShowOf(ad);
        // Must come before the watchdog is called off: late news of an earlier show says nothing
        // about whether the present one has appeared. IsPast has to be false for a null show,
        // since the show is dereferenced here.
        if (IsPast(show)) return TakePastNews("displayed", *show, ad);
        CancelDismissTask();
        if (show) Appear(*show, ad);
        OnInterstitialAdDisplayedEvent(ad);
    });
    mOnInterstitialAdDisplayFailedEvent.Subscribe([this](Text json, Text errorJson) {
        const ZoltAdInfo ad = AdOrEmpty(json);
        if (IsRepeated("displayFailed", ad)) return;
        PluginShow* show = ShowOf(ad);
        if (IsPast(show)) return TakePastNews("displayFailed", *show, ad, ErrorOrEmpty(errorJson));
        CancelDismissTask();
        if (show) show->isClosed = true;
        OnInterstitialAdDisplayFailedEvent(ad, ErrorOrEmpty(errorJson));
    });
    mOnInterstitialAdHiddenEvent.Subscribe([this](Text json) {
        const ZoltAdInfo ad = AdOrEmpty(json);
        if (IsRepeated("hidden", ad)) return;
        PluginShow* show = ShowOf(ad);
        if (IsPast(show)) return TakePastNews("hidden", *show, ad);
        CancelDismissTask();
        if (show) show->isClosed = true;
        // The show is marked closed at once, while the handler is handed to the main thread. The
        // ad is copied into the task, which may outlast this callback.
        StatusManager::ContinueWithOnMainThread([this, ad] { OnInterstitialAdHiddenEvent(ad); });
    });
    mOnInterstitialAdRevenuePaidEvent.Subscribe([this](Text json) {
        const auto ad = DeserializeAdInfo(json);
        // Unlike the other callbacks, revenue without a readable ad is dropped. IsRepeated comes
        // last because it remembers what it is asked about, and a payment that does not count
        // should leave no trace there.
        if (!ad || !CountsRevenueOf(*ad) || IsRepeated("revenuePaid", *ad)) return;
        PluginShow* show = ShowOf(*ad);
        if (IsPast(show)) return TakePastNews("revenuePaid", *show, *ad);
        // An ad that pays is on screen, whether or not its "displayed" has come.
        CancelDismissTask();
        if (show) Appear(*show, *ad);
        OnInterstitialAdRevenuePaidEvent(*ad);
    });
    mOnInterstitialAdClickedEvent.Subscribe(
        [](Text json) { Log(DescribeAd("OnInterstitialAdClickedEvent", AdOrEmpty(json))); });
}

// Asking also records, so it may be called only once per callback. Callback, unit and cacheTime
// together identify the news: a second "hidden" with cacheTime 7 of a unit is ignored, while its
// "revenuePaid" with 7 still passes. An ad with cacheTime 0 cannot be told from others and is
// never taken as a repeat.
bool InterstitialAds::IsRepeated(std::string_view callback, const ZoltAdInfo& ad) {
    if (ad.cacheTime == 0) return false;
    const auto heard = std::make_tuple(callback, ad.adUnitId, ad.cacheTime);
    if (std::ranges::find(heardCallbacks_, heard) != heardCallbacks_.end()) {
        Log(fmt::format("Ignored a repeated {} of {}", callback, ad.adUnitId));
        return true;
    }
    heardCallbacks_.push_back(heard);
    if (heardCallbacks_.size() > RememberedCallbacks) heardCallbacks_.pop_front();
    return false;
}

// The request key is kept beside the ad because Appear may replace the ad with the one from the
// plugin. Pointers from ShowOf must not be kept across this call, which can remove the oldest
// show.
void InterstitialAds::BeginShow(const ZoltAdInfo& ad, const std::string& placement) {
    PluginShow show{.number = ++showCount_, .ad = ad, .requestKey = ad.requestKey};
    show.ad.placement = placement;
    shows_.push_back(std::move(show));
    if (shows_.size() > RememberedShows) {
        // Nothing will be heard of it any more that could let go of the screen.
        AdsImpl::AdShown.Release(HolderOf(shows_.front()));
        shows_.pop_front();
    }
}

InterstitialAds::PluginShow* InterstitialAds::ShowOf(const ZoltAdInfo& ad) {
    if (shows_.empty()) return nullptr;
    const auto found = std::ranges::find_if(shows_, [&](const PluginShow& show) { return IsOf(show, ad); });
    // Falls back on the latest show when the ad has no cacheTime or fits none of the remembered
    // shows, so the result is null only before the first show. Callers that need a true match have
    // to check IsOf themselves.
    return ad.cacheTime != 0 && found != shows_.end() ? &*found : &shows_.back();
}

void InterstitialAds::Appear(PluginShow& show, const ZoltAdInfo& ad) {
    show.hasAppeared = true;
    // ShowOf may have returned the latest show as a mere guess; the ad of another show must not
    // overwrite this one's.
    if (IsOf(show, ad)) show.ad = ad;
    AdsImpl::AdShown.Hold(HolderOf(show));
}

void InterstitialAds::Close(PluginShow& show) {
    show.isClosed = true;
    AdsImpl::AdShown.Release(HolderOf(show));
}

// Does the bookkeeping for a show that is no longer the latest, without touching the watchdog or
// the dismiss handler, which belong to the present one.
void InterstitialAds::TakePastNews(std::string_view callback, PluginShow& show, const ZoltAdInfo& ad,
                                   const ZoltAdError& error) {
    Log(fmt::format("{} of {}, which is not the show in progress", callback, DescribeAd("", ad)));
    // Taken before anything changes. A show that the resume check has already closed gets no
    // second Dismiss when its "hidden" comes at last, and a late "displayed" does not hold the
    // screen again.
    const bool isUp = !show.isClosed;
    if (callback == "displayed") {
        if (isUp) Appear(show, ad);
    } else if (callback == "revenuePaid") {
        // Reported for a closed show as well, since the payment may arrive after the close.
        EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad, {.requestKey = show.requestKey});
        if (isUp) Appear(show, ad);
    } else if (callback == "displayFailed") {
        if (isUp) {
            EventManager::TriggerAdLifecycleEvent(
                AdLifecycle::DisplayFailed, ad, {.requestKey = show.requestKey, .failReason = error.message});
        }
        Close(show);
    } else if (callback == "hidden") {
        if (isUp)
            EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, {.requestKey = show.requestKey});
        // Outside the check above, so the cap counts from this callback even if the close was
        // reported before.
        FrequencyCap::RecordClose(ad.placement);
        Close(show);
    }
}

void InterstitialAds::CloseShowsSoonAfterResume() {
    // The count is taken now, not when the check runs. If show 4 is the latest at resume and show
    // 5 begins during the wait, the check covers numbers up to 4 and leaves 5 alone.
    StatusManager::Invoke([this, lastBegun = showCount_] { CloseShowsAfterResume(lastBegun); },
                          ResumeCheckSeconds);
}

void InterstitialAds::CloseShowsAfterResume(int lastBegun) {
    const auto isDue = [lastBegun](const PluginShow& show) {
        return show.number <= lastBegun && show.IsUp();
    };
    if (std::ranges::none_of(shows_, isDue)) {
        Log("OnApplicationResumeEvent");
        return;
    }
    // An empty list has already returned above, so size() - 1 cannot wrap around. These earlier
    // shows are reported and released here; only the latest goes through CloseAfterResume.
    for (PluginShow& show : shows_ | std::views::take(shows_.size() - 1)) {
        if (!isDue(show)) continue;
        DismissAfterResume(show);
        Close(show);
    }
    if (!isDue(shows_.back())) return;
    // The caller, once answered, may begin another show.
    const PluginShow latest = shows_.back();
    // Marked before CloseAfterResume, so that the show already counts as closed if the caller
    // begins another one from there. The entry may be gone afterwards, hence the copy.
    shows_.back().isClosed = true;
    CloseAfterResume(latest);
    // Names the holder of the copied show, so the hold of a show begun in between is not the one
    // let go.
    AdsImpl::AdShown.Release(HolderOf(latest));
}

// Gives a close without a "hidden" callback the same report and the same cap as an ordinary one.
// The ad comes from the record, as no callback has brought one.
void InterstitialAds::DismissAfterResume(const PluginShow& show) const {
    Log(DescribeAd("OnApplicationResumeEvent", show.ad));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, show.ad, {.requestKey = show.requestKey});
    FrequencyCap::RecordClose(show.ad.placement);
}

void InterstitialAds::OnLoadedText(Text json) {
    if (auto ad = DeserializeAdInfo(json)) {
        // The load is answered, so the timeout check must not find it any more.
        loadingAdTimeDict.erase(ad->adUnitId);
        Log(fmt::format("{}, loadState-{}, waterfall-{}", DescribeAd("OnInterstitialAdLoadedEvent", *ad),
                        ToString(loadState), ad->waterfall));
        OnInterstitialAdLoadedEvent(std::make_shared<ZoltAdInfo>(std::move(*ad)));
    } else if (!loadingAdTimeDict.empty()) {
        // The unit was in the text too; the load that has waited longest is the likeliest.
        const std::string unit = std::ranges::min_element(loadingAdTimeDict, {}, [](const auto& load) {
                                     // With unit A loading since second 5 and unit B since second
                                     // 2, B is taken. The name is copied because OnLoadFailedText
                                     // erases the entry that it comes from.
                                     return load.second;
                                 })->first;
        OnLoadFailedText(unit, ZoltAdError{.message = "The loaded ad cannot be read."}.ToJson());
    }
}

// Reached by the plugin's failures, by unreadable loads and by timeouts alike, so each of them
// clears the unit's start time before the handler runs.
void InterstitialAds::OnLoadFailedText(Text adUnitId, Text errorJson) {
    loadingAdTimeDict.erase(adUnitId);
    const ZoltAdError error = ErrorOrEmpty(errorJson);
    Log(fmt::format(
        "OnInterstitialAdLoadFailedEvent: id-{}, errorCode-{}, errorMsg-{}, loadState-{}, waterfall-{}",
        adUnitId, error.code, error.message, ToString(loadState), error.waterfall));
    OnInterstitialAdLoadFailedEvent(adUnitId, error);
}

void InterstitialAds::StartLoadTask(const std::string& adUnitId) {
    // Noted before the plugin is called, so that an answer given during the call finds the entry
    // and removes it. Starting the same unit again restarts its time.
    loadingAdTimeDict[adUnitId] = Time::UtcNow();
    Call(&ZoltMaxAdsManager::loadInterstitialMaxAds, adUnitId, amazonSlotId);
}

void InterstitialAds::CheckLoadingTaskTimeout() {
    std::vector<std::string> cancelAdList;
    for (const auto& [unit, startTime] : loadingAdTimeDict) {
        if (unit.empty()) continue;
        if (IsLoadTimeOut(startTime)) {
            cancelAdList.push_back(unit);
            Log(fmt::format("Cancel a timeout loading task with id {}.", unit));
        } else {
            Log(fmt::format("loading task with id {} not timeout.", unit));
        }
    }
    // Cancelling raises the failure event, whose handler erases from loadingAdTimeDict and may
    // start new loads. Doing that inside the loop above would break its iteration, so the units
    // are collected first.
    for (const std::string& unit : cancelAdList) CancelTheLoadTask(unit);
}

bool InterstitialAds::IsLoadTimeOut(CalendarTime loadStartTime) {
    const int64_t timeout = FirebaseRemoteConfig::GetLongValue(RemoteKeys::loading_task_timeout,
                                                               RemoteKeys::default_loading_task_timeout);
    // The limit is in seconds and counts as reached: with 60, a load is late from the 60th second
    // on.
    return std::chrono::duration<double>(Time::UtcNow() - loadStartTime).count() >=
           static_cast<double>(timeout);
}

void InterstitialAds::CancelTheLoadTask(const std::string& unitId) {
    if (unitId.empty()) return;
    Call(&ZoltMaxAdsManager::destroyLoadingInterstitial, unitId);
    if (!ZoltamoSdk::IsDebugMode()) {
        SendAdEvent("loading_task_timeout", {{AdParameter::AdFormat, AdFormat::INTER},
                                             {AdParameter::AdUnitId, unitId},
                                             {AdParameter::CacheSize, zoltAdsList.size()}});
    }
    const ZoltAdError error{.code = TimeoutErrorCode,
                            .message = "The loading task is cancelled for timeout."};
    // Takes the same way as a failure from the plugin, so the entry is cleared and the handler is
    // told without a separate path.
    mOnInterstitialAdLoadFailedEvent.Raise(unitId, error.ToJson());
}

void InterstitialAds::ShowInterstitialAds(const ZoltAdInfo& interstitialAd, const std::string& placement,
                                          const Dictionary& customData) {
    Call(&ZoltMaxAdsManager::showInterstitial, interstitialAd.adUnitId, interstitialAd.cacheTime, placement,
         customData.empty() ? "null" : services::ToJson(customData));
    const PluginShow* show = ShowOf(interstitialAd);
    // Settled now and passed on to the watchdog, so that a later show cannot change whose hold it
    // releases.
    const ShownAds::Holder holder = show ? HolderOf(*show) : HolderOfLatest();
    StartDismissTask(
        [this, interstitialAd, placement, holder] { DismissTask(interstitialAd, placement, holder); });
    AdsImpl::AdShown.Hold(holder);
}

// The timer itself is never stopped; a task runs only if its number is still the current one. If
// task 5 starts while 4 is waiting, 4 finds 5 when it is due and does nothing.
void InterstitialAds::StartDismissTask(Action task) {
    StatusManager::Invoke(
        [this, number = ++dismissTaskNumber_, task = std::move(task)] {
            if (number == dismissTaskNumber_) task();
        },
        DismissWatchdogSeconds);
}

void InterstitialAds::DismissTask(const ZoltAdInfo& interstitialAd, const std::string& placement,
                                  ShownAds::Holder holder) {
    SendAdEvent("cached_ad_show_fail", {{AdParameter::AdFormat, AdFormat::INTER},
                                        {AdParameter::AdUnitId, interstitialAd.adUnitId},
                                        {AdParameter::AdPlacement, placement},
                                        {AdParameter::AdPlatform, interstitialAd.networkName},
                                        {AdParameter::CacheSize, zoltAdsList.size()}});
    // Released before the handler runs, so a caller that shows another ad from there does not meet
    // this hold. The show is not marked closed, so a late "displayed" can still hold the screen
    // again through Appear.
    AdsImpl::AdShown.Release(holder);
    RunDismissHandler();
    ZoltLogger::LogError(TAG, "Dismiss task occured");
}

void InterstitialAds::RunDismissHandler() {
    // The member is emptied before the call, so the handler runs at most once, and a new one that
    // it sets while running is kept.
    if (const Action handler = std::exchange(onDismissHandler, nullptr)) handler();
}

}  // namespace brightmere::sdk
