/*
 * Shows app-open ads from a single unit on top of the shared SingleUnitAds machinery.
 * InitializeAppOpenAds must run first to register the three handlers; the base class does the
 * loading, and calls back when a load fails, revenue is paid or the ad is hidden. Closing an ad
 * also restarts the frequency cap.
 */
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
    // The handlers hold a bare pointer to this object, which must therefore outlive them.
    Start({.loadFailed = std::bind_front(&AppOpenAds::OnAppOpenLoadFailedEvent, this),
           .revenuePaid = std::bind_front(&AppOpenAds::OnAppOpenRevenuePaidEvent, this),
           .hidden = std::bind_front(&AppOpenAds::OnAppOpenHiddenEvent, this)});
}

bool AppOpenAds::ShowAppOpenAd(const std::string& placement, Dictionary customData, Action onDismiss) {
    if (!IsAppOpenAdReady()) {
        SendRefusedShow(AdFormat::APPOPEN, placement, AdResult::NoAd);
        return false;
    }
    // The ad is taken before the show is issued, so that its instance id can go to ShowUnit; 0
    // stands for no known ad.
    const std::optional<AdInfo> ad = TakeForShow(AdFormat::APPOPEN, baseAdId, placement);
    // A version that the caller has already set is kept.
    customData.AddIfAbsent("app_version", Application::Version());
    ShowAd(baseAdId);
    ShowUnit(placement, customData, ad ? ad->instanceId : 0, std::move(onDismiss), /*holdsScreen=*/false);
    return true;
}

void AppOpenAds::OnAppOpenLoadFailedEvent(const std::string& adUnitId, const AdError& error) {
    RetryFailedLoad(adUnitId, error, /*reportedReason=*/"");
}

void AppOpenAds::OnAppOpenRevenuePaidEvent(const SingleUnitShow& show, const AdInfo& ad) const {
    Log(Describe("RevenuePaid", ad));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad,
                                          {.requestKey = show.shown.requestKey});
}

// The order matters: the screen is released and the close recorded before listeners hear of the
// dismissal, and EndShow comes last because the lines above still read the show.
void AppOpenAds::OnAppOpenHiddenEvent(SingleUnitShow& show, const AdInfo& ad) {
    ReleaseScreen(show);
    FrequencyCap::RecordClose();
    Log(Describe("Hidden", ad));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, {.requestKey = show.shown.requestKey});
    EndShow(show);
}

}  // namespace brightmere::sdk
