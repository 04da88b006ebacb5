#include "sdk/ads/interstitial/interstitial_ads_csv1.h"

#include <fmt/format.h>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/frequency_cap.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/status_manager.h"

namespace brightmere::sdk {

InterstitialAdsCsv1::InterstitialAdsCsv1(std::string unit, std::string slot)
    : SingleUnitAds({.format = AdFormat::INTER,
                     .kind = services::AdKind::Interstitial,
                     .logTag = TAG,
                     .handlerPrefix = "OnInterstitial"},
                    std::move(unit), std::move(slot)) {
    AnalyticsManager::UserProperty(AdConst::InterstitialUserProperty, "csv1");
}

void InterstitialAdsCsv1::InitializeInterstitialAds() {
    mOnApplicationResumeEvent.Subscribe([this] { OnApplicationResumeEvent(); });
    Start({.loadFailed = std::bind_front(&InterstitialAdsCsv1::OnInterstitialLoadFailedEvent, this),
           .revenuePaid = std::bind_front(&InterstitialAdsCsv1::OnInterstitialRevenuePaidEvent, this),
           .hidden = std::bind_front(&InterstitialAdsCsv1::OnInterstitialHiddenEvent, this)});
}

bool InterstitialAdsCsv1::ShowInterstitialAd(const std::string& placement, const Dictionary& customData,
                                             Action onDismiss, float delay) {
    if (!IsInterstitialAdReady()) {
        SendRefusedShow(AdFormat::INTER, placement, AdResult::NoAd);
        SendEmptyTrigger(AdFormat::INTER, placement);
        return false;
    }
    ShowAd(baseAdId);
    const std::optional<AdInfo> ad = TakeForShow(AdFormat::INTER, baseAdId, placement);
    SendTriggerAndShow(AdFormat::INTER, baseAdId, placement, 1);
    StatusManager::Invoke(
        [this, placement, data = EventManager::FillCustomData(customData),
         instanceId = ad ? ad->instanceId : 0, onDismiss = std::move(onDismiss)] {
            ShowUnit(placement, data, instanceId, onDismiss, /*holdsScreen=*/true);
        },
        delay);
    return true;
}

void InterstitialAdsCsv1::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdError& error) {
    RetryFailedLoad(adUnitId, error, error.message);
}

void InterstitialAdsCsv1::OnInterstitialRevenuePaidEvent(const SingleUnitShow& show, const AdInfo& ad) const {
    Log(Describe("RevenuePaid", ad));
    EventManager::TriggerAdLifecycleEvent(
        AdLifecycle::RevenuePaid, ad,
        {.requestKey = show.shown.requestKey, .cache_size = 0, .storage_time = show.shown.StorageTime()});
}

void InterstitialAdsCsv1::OnInterstitialHiddenEvent(SingleUnitShow& show, const AdInfo& ad) {
    // A resume that came first has ended the show, and its close does not come here. A show that a watch
    // has freed, whether or not its "displayed" was heard, closes as any other.
    ReleaseScreen(show);
    FrequencyCap::RecordClose(ad.placement);
    Log(fmt::format("{}, placement-{}", Describe("Hidden", ad), ad.placement));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, {.requestKey = show.shown.requestKey});
    EndShow(show);
}

void InterstitialAdsCsv1::OnApplicationResumeEvent() {
    // Only an ad that has been up can have sent the player away: one still on its way is left to its own
    // callbacks, and another format's ad, such as a video watched meanwhile, is none of this strategy's
    // business and starts no cap.
    SingleUnitShow* show = NewestShowUp();
    if (!show) return;
    ReleaseScreen(*show);
    FrequencyCap::RecordClose();
    EndShow(*show);
}

}  // namespace brightmere::sdk
