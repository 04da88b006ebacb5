/*
 * Turns the steps of an ad's life into analytics, attribution and conversion events. A show comes
 * in through TriggerAdLifecycleEvent, which hands a failure, a payment or a close to its own
 * handler; the handlers build their parameters with the small helpers of the unnamed namespace and
 * pass them to SendAdEvent. Requests and fills take their own way through TriggerAdRequestEvent.
 * The code keeps no variables of its own: what must outlast a call, such as counters and the marks
 * of reported experiments, goes to the preferences.
 */
#include "sdk/ads/events/event_manager.h"

#include <fmt/format.h>

#include "engine/platform/preference_counter.h"
#include "engine/runtime/application.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/app_log.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/analytics/facebook_platform.h"
#include "sdk/analytics/thinking_data_platform.h"
#include "sdk/core/status_const.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {
namespace {

using services::AdInfo;

// The ad carries its format as text, so the enum is turned into the same text before they are
// compared. A text that matches no format makes each of these checks false.
bool Is(const AdInfo& ad, AdFormat format) {
    return ad.adFormat == ToString(format);
}

/// How the fill counters name a format.
int FillIndexOf(AdFormat format) {
    // Interstitials count under 0 and rewarded videos under 1; all other formats, banners and app
    // open ads alike, share 2.
    if (format == AdFormat::INTER) return 0;
    return format == AdFormat::REWARDED ? 1 : 2;
}

// Shared by the paid impression and its patch event, so a parameter added here reaches both.
// AdPlatform is a fixed name here and the network goes under "ad_source", while IdentityOf puts
// the network itself under AdPlatform.
Dictionary ImpressionOf(const AdInfo& ad, const AdShowDetails& show) {
    Dictionary impression{{"currency", EventManager::Currency},
                          {"value", ad.revenue},
                          {"ad_source", ad.networkName},
                          {AdParameter::AdPlatform, "Applovin"},
                          {AdParameter::AdFormat, ad.adFormat},
                          {"ad_unit_name", ad.adUnitId},
                          {AdParameter::AdPlacement, ad.placement},
                          {AdParameter::AdWaterfall, ad.waterfall},
                          {AdParameter::QuorvelRequestKey, show.requestKey}};
    // An empty cache is worth reporting, so 0 is sent; only a negative size such as NoCacheSize is
    // left out.
    if (show.cache_size >= 0) impression.Set(AdParameter::AdCache, show.cache_size);
    return impression;
}

/// The first parameters of the events that each format has for itself.
Dictionary DetailsOf(const AdInfo& ad, const AdShowDetails& show) {
    return {{AdParameter::QuorvelScene, ad.placement},
            {AdParameter::QuorvelRequestKey, show.requestKey},
            {AdParameter::QuorvelAdId, ad.adUnitId}};
}

Dictionary IdentityOf(const AdInfo& ad) {
    return {{AdParameter::AdFormat, ad.adFormat},
            {AdParameter::AdUnitId, ad.adUnitId},
            {AdParameter::AdPlacement, ad.placement},
            {AdParameter::AdPlatform, ad.networkName}};
}

// Interstitials and banners pass through here too and come out unchanged, as does a rewarded video
// without reward data.
void AddReward(Dictionary& result, const AdInfo& ad, const AdShowDetails& show) {
    if (Is(ad, AdFormat::REWARDED) && !show.rewardData.empty())
        result.Set(AdParameter::AdReward, show.rewardData);
}

// Sends the general result first and then the event of the format. Banners and app open ads have
// no failure event of their own, so for them only the general one goes out.
void HandleDisplayFailure(const AdInfo& ad, const AdShowDetails& show) {
    Dictionary result = Joined(IdentityOf(ad), {{AdParameter::AdResult, AdResult::Failed},
                                                {AdParameter::AdWaterfall, ad.waterfall},
                                                {AdParameter::QuorvelRequestKey, show.requestKey}});
    AddLongParameter(result, AdParameter::FailReason, show.failReason);
    AddReward(result, ad, show);
    SendAdEvent(EventConst::AdResult, result);

    Dictionary details = DetailsOf(ad, show);
    AddLongParameter(details, AdParameter::QuorvelErrorMsg, show.failReason);
    if (Is(ad, AdFormat::REWARDED)) SendAdEvent(EventConst::QuorvelRewardedDisplayFailed, details);
    if (Is(ad, AdFormat::INTER)) SendAdEvent(EventConst::QuorvelInterstititalDisplayFailed, details);
}

// The general AdResult goes out for each format, but only rewarded videos get an "over" event
// before it, with the time on screen and whether the reward was earned.
void HandleClose(const AdInfo& ad, const AdShowDetails& show) {
    const bool isRewarded = Is(ad, AdFormat::REWARDED);
    if (isRewarded) {
        SendAdEvent(EventConst::QuorvelRewardedOver,
                    Joined(DetailsOf(ad, show), {{AdParameter::QuorvelImpressionTime, show.impressionTime},
                                                 {AdParameter::QuorvelNetworkName, ad.networkName},
                                                 {AdParameter::QuorvelRewarded, show.isRewardReceived}}));
    }
    Dictionary result = Joined(IdentityOf(ad), {{AdParameter::AdWaterfall, ad.waterfall},
                                                {AdParameter::QuorvelRequestKey, show.requestKey}});
    AddReward(result, ad, show);
    // Only a rewarded video can end as a break. Closed before the reward it gives Break, closed
    // after it Success; an interstitial gives Success even though its isRewardReceived stays
    // false.
    result.Set(AdParameter::AdResult,
               isRewarded && !show.isRewardReceived ? AdResult::Break : AdResult::Success);
    SendAdEvent(EventConst::AdResult, result);
}

}  // namespace

// The payment, not the appearance on screen, is what counts as the impression: "ad_impression" and
// the impression events of the formats are sent from RevenuePaid.
void EventManager::TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const AdInfo& ad,
                                           const AdShowDetails& show) {
    if (adLifecycle == AdLifecycle::DisplayFailed) HandleDisplayFailure(ad, show);
    if (adLifecycle == AdLifecycle::RevenuePaid) HandleRevenue(ad, show);
    if (adLifecycle == AdLifecycle::Dismiss) HandleClose(ad, show);
}

// Runs once for each payment it is given and has no check for repeats, so a caller that reports
// the same payment twice counts its revenue twice. What holds for all formats comes first, then
// the branch for the format.
void EventManager::HandleRevenue(const AdInfo& ad, const AdShowDetails& show) {
    ZoltLogger::Log("ZoltAds", fmt::format("{} value : {}", ad.adUnitId, ad.revenue));
    SendAdEvent("ad_impression", ImpressionOf(ad, show));
    ZoltEventHandler::AdTrackEvent(ad.adUnitId, ad.adFormat, ad.revenue, ad.networkName, ad.placement);
    TriggerImpressionEvent(ad.adFormat, ad.revenue, Currency);
    TriggerTcpaEvent(ad.revenue);
    TriggerTroasEvent(ad.adFormat, ad.revenue);
    TriggerFbAdsToPurchaseEvent(static_cast<float>(ad.revenue));

    // The storage time is added for the impression events of the formats only; "ad_impression"
    // above goes without it.
    const Dictionary details =
        Joined(DetailsOf(ad, show), {{AdParameter::QuorvelStorageTime, show.storage_time}});
    // May be null, so each use below is guarded.
    const FacebookPlatform* social = AnalyticsManager::FB();
    if (Is(ad, AdFormat::REWARDED)) {
        TriggerAccrueEvent(AccrueEventId::Rewarded);
        TriggerFullscreenIAPEvent(ad.revenue, Currency);
        SendAdEvent(EventConst::QuorvelRewardedImpression, details);
        if (social) social->SendRewardedAdShow();
        // Adds one to this run's entry in the rewarded history, from which the cache size of later
        // runs is chosen. It follows the payment, so a video that was closed before its reward
        // counts as well.
        RecordSession();
    } else if (Is(ad, AdFormat::INTER)) {
        TriggerAccrueEvent(AccrueEventId::Interstitial);
        TriggerFullscreenIAPEvent(ad.revenue, Currency);
        IncrementPreference(StatusConst::Interstitials);
        SendAdEvent(EventConst::QuorvelInterstititalImpression, details);
        if (social) social->SendInterstitialShow();
    } else if (!Is(ad, AdFormat::APPOPEN)) {
        SendAdEvent(EventConst::QuorvelBannerImpression, details);
    }
}

// Sends the parameters of "ad_impression" under another name, without the revenue, conversion and
// counting steps of HandleRevenue.
void EventManager::TriggerPatchAdDisplayedEvent(const AdInfo& ad, const AdShowDetails& show) {
    SendAdEvent(EventConst::AdImpressionPatch, ImpressionOf(ad, show));
}

void EventManager::TriggerAdRequestEvent(std::string_view event_name, const AdRequest& request,
                                         const AdRequestOutcome& outcome) {
    Dictionary parameters{{"request_type", request.requestType},
                          {"request_config", request.waterfallConfig},
                          {AdParameter::AdFormat, ToString(request.format)},
                          {AdParameter::QuorvelRequestKey, request.requestKey},
                          {"waterfall", outcome.waterfall}};
    // The two limits differ on purpose of meaning: a cache size of 0 is a fact and is sent, while
    // a revenue of 0 says that there is none and is left out.
    if (outcome.cache_size >= 0) parameters.Set(AdParameter::AdCache, outcome.cache_size);
    if (outcome.revenue > 0) parameters.Set(AdParameter::AdRevenue, outcome.revenue);
    AddLongParameter(parameters, AdParameter::FailReason, outcome.failReason);
    SendAdEvent(event_name, parameters);
    // Only the fill event moves the counters. A request or a failure with the same parameters is
    // sent and not counted.
    if (event_name == EventConst::AdFilled) CountFill(FillIndexOf(request.format), outcome.revenue);
}

// Works on its own copy, so the caller's dictionary stays as it was. A key that the caller has set
// keeps its value, even where it differs from the one known here.
Dictionary EventManager::FillCustomData(Dictionary customData) {
    customData.AddIfAbsent("app_version", Application::Version());
    customData.AddIfAbsent("applog_did", AppLog::GetDeviceId());
    customData.AddIfAbsent("te_distinct_id", ThinkingDataPlatform::DistinctId());
    customData.AddIfAbsent("appsflyer_id", AttributionManager::GetAppsFlyerId());
    return customData;
}

void EventManager::ABUserProperty(const std::string& eventName, const std::string& eventParam,
                                  const std::string& expKey, const std::string& value) {
    // Name and value together form the mark, so each value has its own: "exp" with "a" and then
    // "b" leaves "exp_a" and "exp_b", and both are reported. When "a" comes back later, neither
    // the event nor the user property is sent again.
    const std::string reportedKey = fmt::format("{}_{}", eventName, value);
    if (Preferences::HasKey(reportedKey)) return;
    // Set before sending, so a value counts as reported from here on, whatever becomes of the
    // event.
    Preferences::SetInt(reportedKey, 1);

    Dictionary parameters{{eventParam, value}};
    // An id of 0 or less is taken as no id, and the event then goes out without "vid".
    if (const int vid = AppLog::GetVid(expKey); vid > 0) parameters.Set("vid", vid);
    AnalyticsManager::SendEvent(eventName, parameters);
    AnalyticsManager::UserProperty(eventName, value);
}

void EventManager::HandleLevelSuccessEvent(int levelId) {
    // The stored count goes up first, so code that reads it during the calls below finds this
    // level included.
    IncrementPreference(StatusConst::Levels);
    TriggerLevelEvent(AccrueEventId::Level, levelId);
    TriggerAccrueEvent(AccrueEventId::Level);
    if (const FacebookPlatform* social = AnalyticsManager::FB()) social->SendLevelComplete();
}

}  // namespace brightmere::sdk
