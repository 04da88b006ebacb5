/*
 * Keeps one ad unit going round: load, wait for the fill, show, close, load again. Start
 * subscribes to the mediation before the first LoadAd, and from then on the callbacks drive the
 * rest. loadWatch_ tells which load answers count, while showWatch_ ties the show callbacks to the
 * SingleUnitShow they belong to. EndShow and Free both lead to CloseShow, which loads the next ad
 * and then answers the caller. requestKey and retryAttempt carry over from one load to the next.
 */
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

// The callbacks are bound to `this`, so the object has to outlive the subscription. loadFailed_ is
// set before LoadAd because loadWatch_ calls it without a null check.
void SingleUnitAds::Start(FormatHandlers handlers) {
    loadFailed_ = std::move(handlers.loadFailed);
    Call(&AdMediation::Subscribe, traits_.kind,
         {.loaded = std::bind_front(&SingleUnitAds::OnLoaded, this),
          .loadFailed = std::bind_front(&SingleUnitAds::OnLoadFailed, this),
          .displayed = showWatch_.ForShow("displayed", std::bind_front(&SingleUnitAds::OnDisplayed, this)),
          .displayFailed =
              showWatch_.ForShow("displayFailed", std::bind_front(&SingleUnitAds::OnDisplayFailed, this)),
          .clicked = [this](const AdInfo& ad) { Log(Describe("Clicked", ad)); },
          .revenuePaid = showWatch_.ForShowOrEnded("revenuePaid", std::move(handlers.revenuePaid)),
          .hidden = showWatch_.ForShow("hidden", std::move(handlers.hidden))});
    LoadAd();
}

void SingleUnitAds::LoadAd() {
    // The key comes first: Request() reads requestKey for both the event and the watch, which
    // would otherwise file this load under the previous key.
    GenerateReqeustKey(baseAdId);
    EventManager::TriggerAdRequestEvent(EventConst::AdRequest, Request());
    // From the request on, so that a header bid that never comes ends too.
    loadWatch_.Begin(baseAdId, {.key = requestKey, .type = Request().requestType});
    // With no slot the test stops at its first half and isFirstLoad stays true. With a slot, the
    // first call flips the flag and asks for a bid, and from the second call on the unit is loaded
    // directly.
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

void SingleUnitAds::ShowUnit(const std::string& placement, const Dictionary& customData, int64_t instanceId,
                             Action onDismiss, bool holdsScreen) {
    SingleUnitShow show;
    show.adUnitId = baseAdId;
    show.instanceId = instanceId;
    show.shown = Showing();
    show.onDismissHandler = std::move(onDismiss);
    // Begun before the mediation is asked, so that a callback raised during Show finds its show.
    // The local has been moved from by now, hence the reference that Begin returns.
    const SingleUnitShow& open = showWatch_.Begin(std::move(show));
    if (holdsScreen) HoldScreen(open);
    Call(&AdMediation::Show, traits_.kind, baseAdId, placement, services::ToJson(customData));
}

void SingleUnitAds::CloseShow(SingleUnitShow& show) {
    // A show can be both freed and ended. The flag lets just the first of the two through, so
    // there is one reload and one answer.
    if (std::exchange(show.isFreed, true)) return;
    // An abandoned show leaves the unit to the later show that took it.
    if (!show.isAbandoned) {
        ClearShowedReqeustKey(baseAdId, show.shown);
        LoadAd();
    }
    // The handler is taken out of the show before it runs, so it cannot run twice.
    if (const Action handler = std::exchange(show.onDismissHandler, nullptr)) handler();
}

void SingleUnitAds::EndShow(SingleUnitShow& show) {
    // Ended first, as the caller who hears of the close may ask for another show at once.
    CloseShow(showWatch_.End(show));
}

// Runs when showWatch_ frees a show. If an EndShow for the same show follows, CloseShow finds
// isFreed set and returns.
void SingleUnitAds::Free(SingleUnitShow& show) {
    ReleaseScreen(show);
    CloseShow(show);
}

std::string SingleUnitAds::Describe(std::string_view event, const AdInfo& ad) const {
    return DescribeAd(fmt::format("{}{}Event", traits_.handlerPrefix, event), ad);
}

void SingleUnitAds::Log(std::string_view message) const {
    ZoltLogger::Log(traits_.logTag, message);
}

void SingleUnitAds::OnLoaded(const AdInfo& ad) {
    const LoadWatch::Heard heard = loadWatch_.Hear(ad.adUnitId);
    Log(Describe("Loaded", ad));
    CacheFilledTime(ad.adUnitId);
    CacheAd(ad.adUnitId, ad);
    if (heard.answer == LoadWatch::Answer::Unasked) return;
    // The run of failures ends here, so the next failure starts its back-off from attempt 0.
    retryAttempt = 0;
    EventManager::TriggerAdRequestEvent(EventConst::AdFilled, Request(), {.revenue = ad.revenue});
}

void SingleUnitAds::OnLoadFailed(const std::string& adUnitId, const AdError& error) {
    // A failure that HearFailure turns down goes no further, and so starts no second retry.
    if (loadWatch_.HearFailure(adUnitId) && loadFailed_) loadFailed_(adUnitId, error);
}

void SingleUnitAds::RetryFailedLoad(const std::string& adUnitId, const AdError& error,
                                    const std::string& reportedReason) {
    Log(fmt::format("{}LoadFailedEvent: id-{}, code-{}, message-{}", traits_.handlerPrefix, adUnitId,
                    ToString(error.code), error.message));
    EventManager::TriggerAdRequestEvent(EventConst::AdRequestFailed, Request(),
                                        {.failReason = reportedReason});
    RetryWithBackOff(retryAttempt, [this] {
        // A load given up for want of an answer may have filled since: its ad is kept, not loaded over.
        if (IsUnitReady()) {
            Log("The unit is ready; no retry");
            return;
        }
        LoadAd();
    });
}

void SingleUnitAds::OnDisplayed(SingleUnitShow& show, const AdInfo& ad) {
    showWatch_.OnDisplayed(show);
    HoldScreen(show);
    Log(Describe("Displayed", ad));
}

// The screen is released and the failure reported before EndShow, whose handler may ask for
// another show. The event carries the key kept with the show, as requestKey may belong to a later
// load.
void SingleUnitAds::OnDisplayFailed(SingleUnitShow& show, const AdInfo& ad, const AdError& error) {
    ReleaseScreen(show);
    Log(fmt::format("{}, code-{}, message-{}", Describe("DisplayFailed", ad), ToString(error.code),
                    error.message));
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, ad,
                                          {.requestKey = show.shown.requestKey, .failReason = error.message});
    EndShow(show);
}

}  // namespace brightmere::sdk
