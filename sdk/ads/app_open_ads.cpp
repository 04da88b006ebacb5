#include "sdk/ads/app_open_ads.h"

#include "engine/runtime/application.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/frequency_cap.h"

namespace brightmere::sdk {

AppOpenAds::AppOpenAds(std::string unit)
    : SingleUnitAds({.format = AdFormat::APPOPEN,
                     .kind = services::AdKind::AppOpen,
                     .logTag = TAG,
                     .handlerPrefix = "OnAppOpen"},
                    std::move(unit), {}) {}

void AppOpenAds::InitializeAppOpenAds() {
    Start({.loadFailed = std::bind_front(&AppOpenAds::OnAppOpenLoadFailedEvent, this),
           .revenuePaid = std::bind_front(&AppOpenAds::OnAppOpenRevenuePaidEvent, this),
           .hidden = std::bind_front(&AppOpenAds::OnAppOpenHiddenEvent, this)});
}

bool AppOpenAds::ShowAppOpenAd(const std::string& placement, Dictionary customData, Action onDismiss) {
    if (!IsAppOpenAdReady()) {
        SendRefusedShow(AdFormat::APPOPEN, placement, AdResult::NoAd);
        return false;
    }
    onDismissHandler = std::move(onDismiss);
    TakeForShow(AdFormat::APPOPEN, baseAdId, placement);
    customData.AddIfAbsent("app_version", Application::Version());
    ShowAd(baseAdId);
    ShowUnit(placement, customData);
    return true;
}

void AppOpenAds::OnAppOpenLoadFailedEvent(const std::string& adUnitId, const AdError& error) {
    RetryFailedLoad(adUnitId, error, /*reportedReason=*/"");
}

void AppOpenAds::OnAppOpenRevenuePaidEvent(const AdInfo& ad) const {
    Log(Describe("RevenuePaid", ad));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad, {.requestKey = showingRequestKey});
}

void AppOpenAds::OnAppOpenHiddenEvent(const AdInfo& ad) {
    AdsImpl::AdShown = false;
    FrequencyCap::RecordClose();
    Log(Describe("Hidden", ad));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, {.requestKey = showingRequestKey});
    CloseShow();
}

}  // namespace brightmere::sdk
