#include "sdk/ads/app_open_ads.h"

#include "engine/runtime/application.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/frequency_cap.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

AppOpenAds::AppOpenAds(std::string unit)
    : SingleUnitAds({.format = AdFormat::APPOPEN,
                     .kind = services::AdKind::AppOpen,
                     .logTag = TAG,
                     .handlerPrefix = "OnAppOpen",
                     .reportsFailReason = false},
                    std::move(unit), {}) {}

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

void AppOpenAds::OnHidden(const AdInfo& ad) {
    AdsImpl::AdShown = false;
    FrequencyCap::RecordClose();
    ZoltLogger::Log(TAG, Describe("Hidden", ad));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, {.requestKey = showingRequestKey});
    CloseShow();
}

}  // namespace brightmere::sdk
