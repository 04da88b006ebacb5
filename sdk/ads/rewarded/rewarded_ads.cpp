#include "sdk/ads/rewarded/rewarded_ads.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/preference_counter.h"
#include "engine/runtime/time.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/ads/pre_bid.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/status_const.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {
namespace {

using services::AdKind;
using services::AdMediation;
using services::Call;

/// Whoever has sat through more than this is rewarded, whatever the network says.
constexpr std::chrono::seconds RewardingPlayTime{20};
constexpr int VideoBidWidth = 320;
constexpr int VideoBidHeight = 480;

}  // namespace

RewardedAds::RewardedAds(const RewardedSetup& setup, std::string_view version)
    : BaseAds(setup.baseAdId, setup.amazonSlotId, setup.adsInfoList) {
    AnalyticsManager::UserProperty(AdConst::RewardedAdUserProperty, version);
}

void RewardedAds::InitializeRewardedAds() {
    Call(&AdMediation::Subscribe, AdKind::Rewarded,
         showWatch_.Guard({
             .loaded = std::bind_front(&RewardedAds::OnRewardedAdLoadedEvent, this),
             .loadFailed = std::bind_front(&RewardedAds::OnRewardedAdLoadFailedEvent, this),
             .displayed = std::bind_front(&RewardedAds::OnRewardedAdDisplayedEvent, this),
             .displayFailed = std::bind_front(&RewardedAds::OnRewardedAdDisplayFailedEvent, this),
             .clicked = [](const AdInfo& ad) { Log(DescribeAd("OnRewardedAdClickedEvent", ad)); },
             .revenuePaid = std::bind_front(&RewardedAds::OnAdRevenuePaidEvent, this),
             .receivedReward = std::bind_front(&RewardedAds::OnRewardedAdReceivedRewardEvent, this),
             .hidden = std::bind_front(&RewardedAds::OnRewardedAdHiddenEvent, this),
         }));
    mOnApplicationResumeEvent.Subscribe([this] { OnApplicationResumeEvent(); });
    RequestFirst();
}

void RewardedAds::Log(std::string_view message) {
    ZoltLogger::Log(TAG, message);
}

bool RewardedAds::HasMediationStarted() {
    return Call(&AdMediation::IsInitialized);
}

bool RewardedAds::IsReady(const std::string& adUnitId) {
    return Call(&AdMediation::IsReady, adUnitId);
}

int RewardedAds::GetCacheSize() const {
    return static_cast<int>(std::ranges::count_if(adsInfoList, IsReady, &AdConfigInfo::aid)) +
           (IsReady(baseAdId) ? 1 : 0);
}

void RewardedAds::RequestUnit(const std::string& adUnitId, const std::string& type, int cacheSize) {
    GenerateReqeustKey(adUnitId);
    EventManager::TriggerAdRequestEvent(
        EventConst::AdRequest, {AdFormat::REWARDED, adUnitId, type, requestKey}, {.cache_size = cacheSize});
    if (amazonSlotId.empty() || !amazonCacheDict.insert(adUnitId).second) {
        Load(adUnitId);
        return;
    }
    RequestBid(TAG, {AdKind::Rewarded, amazonSlotId, VideoBidWidth, VideoBidHeight},
               [this, adUnitId](const services::BidAnswer& answer) {
                   AttachBid(adUnitId, answer);
                   Load(adUnitId);
               });
}

void RewardedAds::Load(const std::string& adUnitId) {
    loadingIdList.insert(adUnitId);
    Call(&AdMediation::Load, AdKind::Rewarded, adUnitId);
}

void RewardedAds::OnRewardedAdLoadedEvent(const AdInfo& ad) {
    Log(DescribeAd("OnRewardedAdLoadedEvent", ad));
    loadingIdList.erase(ad.adUnitId);
    CacheFilledTime(ad.adUnitId);
    CacheAd(ad.adUnitId, ad);
    EventManager::TriggerAdRequestEvent(
        EventConst::AdFilled, {AdFormat::REWARDED, ad.adUnitId, RequestTypeOf(ad.adUnitId), requestKey},
        {.cache_size = ReportedCacheSize(AdLifecycle::Loaded), .revenue = ad.revenue});
    SetHistoryRevenue(AdFormat::REWARDED, ad.revenue);
    OnFill(ad);
}

void RewardedAds::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdError& error) {
    Log(fmt::format("OnRewardedAdLoadFailedEvent: id-{}, code-{}, message-{}, loadState-{}", adUnitId,
                    ToString(error.code), error.message, ToString(loadState)));
    EventManager::TriggerAdRequestEvent(
        EventConst::AdRequestFailed, {AdFormat::REWARDED, adUnitId, RequestTypeOf(adUnitId), requestKey},
        {.cache_size = ReportedCacheSize(AdLifecycle::LoadFailed), .failReason = error.message});
    loadingIdList.erase(adUnitId);
    OnNoFill(adUnitId);
}

bool RewardedAds::ShowRewardedVideo(const std::string& placement, const RewardList& rewardList,
                                    const Dictionary& customData, RewardCallback callback) {
    Call(&AdMediation::TrackEvent, MaxEventConst::RewardedAdOpportunity);
    if (!IsRewardedAvailable()) {
        Log("ShowRewardedVideo not available ");
        SendRefusedShow(AdFormat::REWARDED, placement, AdResult::NoAd);
        SendEmptyTrigger(AdFormat::REWARDED, placement);
        return false;
    }
    rewardCallback = std::move(callback);
    isRewardReceived = false;
    SerializeRewardList(rewardList);

    const std::string unit = GetMaxRewardedAd();
    const std::string data = services::ToJson(EventManager::FillCustomData(customData));
    Log(fmt::format("ShowRewardedVideo adunit: {}, placement: {}, customData: {}", unit, placement, data));
    TakeForShow(AdFormat::REWARDED, unit, placement);
    ShowAd(unit);
    SendTriggerAndShow(AdFormat::REWARDED, unit, placement, ReportedCacheSize(AdLifecycle::Display));

    displaying_id = unit;
    AdsImpl::AdShown = true;
    showTime = Time::UtcNow();
    showWatch_.Begin(unit, [this, unit] {
        LeaveScreen();
        EndShow(unit, isRewardReceived);
    });
    Call(&AdMediation::Show, AdKind::Rewarded, unit, placement, data);
    return true;
}

void RewardedAds::SerializeRewardList(const RewardList& rewardList) {
    Dictionary rewards;
    for (const auto& [item, count] : rewardList) rewards.Set(item, count);
    rewardData = rewards.empty() ? "" : services::ToJson(rewards);
    Log("SerializeRewardList " + rewardData);
}

void RewardedAds::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
    Log(DescribeAd("OnRewardedAdDisplayedEvent", ad));
}

void RewardedAds::OnAdRevenuePaidEvent(const AdInfo& ad) {
    Log(DescribeAd("OnAdRevenuePaidEvent", ad));
    AdShowDetails show = ShowDetails();
    show.cache_size = ReportedCacheSize(AdLifecycle::RevenuePaid);
    show.storage_time = GetStorageTime();
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad, show);
    const float earned = Preferences::GetFloat(AdConst::HISTORY_REWARDS_REVENUE);
    Preferences::SetFloat(AdConst::HISTORY_REWARDS_REVENUE, earned + static_cast<float>(ad.revenue));
    IncrementPreference(AdConst::HISTORY_REWARDS_COUNT);
}

void RewardedAds::OnRewardedAdReceivedRewardEvent(const AdInfo& ad) {
    Log(DescribeAd("OnRewardedAdReceivedRewardEvent", ad));
    isRewardReceived = true;
    IncrementPreference(StatusConst::RewardedVideos);
}

void RewardedAds::OnRewardedAdDisplayFailedEvent(const AdInfo& ad, const AdError& error) {
    LeaveScreen();
    Log(fmt::format("{}, code-{}, message-{}", DescribeAd("OnRewardedAdDisplayFailedEvent", ad),
                    ToString(error.code), error.message));
    AdShowDetails show = ShowDetails();
    show.failReason = error.message;
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, ad, show);
    EndShow(ad.adUnitId, false);
}

void RewardedAds::OnRewardedAdHiddenEvent(const AdInfo& ad) {
    LeaveScreen();
    Log(DescribeAd("OnRewardedAdHiddenEvent", ad));
    // The event tells what the network reported, which the play time may still overrule.
    AdShowDetails show = ShowDetails();
    show.isRewardReceived = isRewardReceived;
    show.impressionTime = GetImpressionTime();
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, show);
    EndShow(ad.adUnitId, isRewardReceived || HasPlayedLongEnough());
}

void RewardedAds::OnApplicationResumeEvent() {
    if (!AdsImpl::AdShown || !HasPlayedLongEnough()) return;
    StatusManager::Invoke(
        [this, show = showTime] {
            if (showTime == show) Answer(true);
        },
        ResumeCheckSeconds);
}

bool RewardedAds::HasPlayedLongEnough() const {
    return showTime && Time::UtcNow() - *showTime > RewardingPlayTime;
}

void RewardedAds::Answer(bool isRewarded) {
    if (const RewardCallback callback = std::exchange(rewardCallback, nullptr)) callback(isRewarded);
}

void RewardedAds::LeaveScreen() {
    AdsImpl::AdShown = false;
    displaying_id.clear();
}

void RewardedAds::EndShow(const std::string& adUnitId, bool isRewarded) {
    showWatch_.End();
    isRewardReceived = false;
    ClearShowedReqeustKey(adUnitId);
    // Only now, so that a caller who asks for another video at once finds this one out of the way.
    Answer(isRewarded);
    RequestAfterShow(adUnitId);
}

}  // namespace brightmere::sdk
