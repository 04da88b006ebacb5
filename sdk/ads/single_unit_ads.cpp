#include "sdk/ads/single_unit_ads.h"

#include <fmt/format.h>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/ads/pre_bid.h"
#include "sdk/core/zolt_logger.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {

using services::AdMediation;
using services::Call;

void SingleUnitAds::Start(services::AdHandlers handlers) {
    handlers.loaded = std::bind_front(&SingleUnitAds::OnLoaded, this);
    handlers.displayed = std::bind_front(&SingleUnitAds::OnDisplayed, this);
    handlers.displayFailed = std::bind_front(&SingleUnitAds::OnDisplayFailed, this);
    handlers.clicked = [this](const AdInfo& ad) { Log(Describe("Clicked", ad)); };
    Call(&AdMediation::Subscribe, traits_.kind, showWatch_.Guard(std::move(handlers)));
    LoadAd();
}

void SingleUnitAds::LoadAd() {
    GenerateReqeustKey(baseAdId);
    EventManager::TriggerAdRequestEvent(EventConst::AdRequest, Request());
    if (amazonSlotId.empty() || !std::exchange(isFirstLoad, false)) {
        Call(&AdMediation::Load, traits_.kind, baseAdId);
        return;
    }
    RequestBid(traits_.logTag, {traits_.kind, amazonSlotId}, [this](const services::BidAnswer& answer) {
        AttachBid(baseAdId, answer);
        Call(&AdMediation::Load, traits_.kind, baseAdId);
    });
}

bool SingleUnitAds::IsUnitReady() const {
    return Call(&AdMediation::IsReady, baseAdId);
}

void SingleUnitAds::ShowUnit(const std::string& placement, const Dictionary& customData) {
    showWatch_.Begin(baseAdId, [this] {
        AdsImpl::AdShown = false;
        CloseShow();
    });
    Call(&AdMediation::Show, traits_.kind, baseAdId, placement, services::ToJson(customData));
}

void SingleUnitAds::CloseShow() {
    showWatch_.End();
    ClearShowedReqeustKey(baseAdId);
    LoadAd();
    if (const Action handler = std::exchange(onDismissHandler, nullptr)) handler();
}

std::string SingleUnitAds::Describe(std::string_view event, const AdInfo& ad) const {
    return DescribeAd(fmt::format("{}{}Event", traits_.handlerPrefix, event), ad);
}

void SingleUnitAds::Log(std::string_view message) const {
    ZoltLogger::Log(traits_.logTag, message);
}

void SingleUnitAds::OnLoaded(const AdInfo& ad) {
    Log(Describe("Loaded", ad));
    retryAttempt = 0;
    CacheFilledTime(ad.adUnitId);
    CacheAd(ad.adUnitId, ad);
    EventManager::TriggerAdRequestEvent(EventConst::AdFilled, Request(), {.revenue = ad.revenue});
}

void SingleUnitAds::RetryFailedLoad(const std::string& adUnitId, const AdError& error,
                                    const std::string& reportedReason) {
    Log(fmt::format("{}LoadFailedEvent: id-{}, code-{}, message-{}", traits_.handlerPrefix, adUnitId,
                    ToString(error.code), error.message));
    EventManager::TriggerAdRequestEvent(EventConst::AdRequestFailed, Request(),
                                        {.failReason = reportedReason});
    RetryWithBackOff(retryAttempt, [this] { LoadAd(); });
}

void SingleUnitAds::OnDisplayed(const AdInfo& ad) const {
    AdsImpl::AdShown = true;
    Log(Describe("Displayed", ad));
}

void SingleUnitAds::OnDisplayFailed(const AdInfo& ad, const AdError& error) {
    AdsImpl::AdShown = false;
    Log(fmt::format("{}, code-{}, message-{}", Describe("DisplayFailed", ad), ToString(error.code),
                    error.message));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, ad,
                                          {.requestKey = showingRequestKey, .failReason = error.message});
    CloseShow();
}

}  // namespace brightmere::sdk
