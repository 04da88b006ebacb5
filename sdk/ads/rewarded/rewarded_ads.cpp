/*
 * Takes a rewarded video from its request to the caller's answer. RequestUnit reports a request,
 * starts its watch and loads the unit; the network's answer or the watch's timer then leads to
 * OnFill or OnNoFill, where the strategy chooses what comes next. ShowRewardedVideo registers a
 * RewardedShow before it calls the mediation, and the later callbacks work on that record. A
 * reward, a close, a display failure, a return to the application and Free can each settle the
 * outcome, so they all go through Answer, which decides what the caller still hears.
 */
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
    const auto forShow = [this](std::string_view callback, auto handler) {
        return showWatch_.ForShow(callback, std::bind_front(handler, this));
    };
    // For events that still count once the show has ended: a reward that follows the close can
    // turn the caller's "no" into a "yes".
    const auto forShowOrEnded = [this](std::string_view callback, auto handler) {
        return showWatch_.ForShowOrEnded(callback, std::bind_front(handler, this));
    };
    Call(
        &AdMediation::Subscribe, AdKind::Rewarded,
        {
            .loaded = std::bind_front(&RewardedAds::OnRewardedAdLoadedEvent, this),
            .loadFailed = std::bind_front(&RewardedAds::OnRewardedAdLoadFailedEvent, this),
            .displayed = forShow("displayed", &RewardedAds::OnShowDisplayed),
            .displayFailed = forShow("displayFailed", &RewardedAds::OnRewardedAdDisplayFailedEvent),
            .clicked = [](const AdInfo& ad) { Log(DescribeAd("OnRewardedAdClickedEvent", ad)); },
            .revenuePaid = forShowOrEnded("revenuePaid", &RewardedAds::OnAdRevenuePaidEvent),
            .receivedReward = forShowOrEnded("receivedReward", &RewardedAds::OnRewardedAdReceivedRewardEvent),
            .hidden = forShow("hidden", &RewardedAds::OnRewardedAdHiddenEvent),
        });
    // The time is noted outside the virtual handler, so that an override cannot skip it, and
    // before it, so that the play time is already fixed when the handler checks it.
    mOnApplicationResumeEvent.Subscribe([this] {
        NoteLeftScreen();
        OnApplicationResumeEvent();
    });
    // Last, so that the handlers are in place before the first load can be answered.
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
    // From the request on, so that a header bid that never comes ends too.
    loadWatch_.Begin(adUnitId, {.key = requestKey, .type = type});
    // The insert succeeds once for each unit, so only its first request waits for a bid, and a bid
    // that failed is not asked for again. With no slot the insert is not reached.
    if (amazonSlotId.empty() || !amazonCacheDict.insert(adUnitId).second) {
        Load(adUnitId);
        return;
    }
    RequestBid(TAG, {AdKind::Rewarded, amazonSlotId, VideoBidWidth, VideoBidHeight},
               [this, adUnitId](const services::BidAnswer& answer) {
                   // Attached before the load that is to use it. If no bid answer comes, the load
                   // watch fails the load after 60 seconds, and a retry of the unit then loads
                   // without a bid.
                   AttachBid(adUnitId, answer);
                   Load(adUnitId);
               });
}

void RewardedAds::Load(const std::string& adUnitId) {
    // Inserted before the call, so that an answer given during the call would still find the unit
    // to erase.
    loadingIdList.insert(adUnitId);
    Call(&AdMediation::Load, AdKind::Rewarded, adUnitId);
}

void RewardedAds::OnRewardedAdLoadedEvent(const AdInfo& ad) {
    // Heard before OnFill runs, since a new request of the same unit there would replace the entry
    // that this fill answers.
    const LoadWatch::Heard heard = loadWatch_.Hear(ad.adUnitId);
    Log(DescribeAd("OnRewardedAdLoadedEvent", ad));
    loadingIdList.erase(ad.adUnitId);
    CacheFilledTime(ad.adUnitId);
    CacheAd(ad.adUnitId, ad);
    // Awaited and late fills both go on, so one request key can be reported as failed and
    // afterwards as filled.
    if (heard.answer == LoadWatch::Answer::Unasked) return;
    // The load's own key and type: loads of several units overlap, and `requestKey` and `requestType` are
    // only the newest request's.
    EventManager::TriggerAdRequestEvent(
        EventConst::AdFilled, {AdFormat::REWARDED, ad.adUnitId, heard.request.type, heard.request.key},
        {.cache_size = ReportedCacheSize(AdLifecycle::Loaded), .revenue = ad.revenue});
    SetHistoryRevenue(AdFormat::REWARDED, ad.revenue);
    OnFill(ad);
}

void RewardedAds::OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdError& error) {
    if (const std::optional<LoadWatch::Request> load = loadWatch_.HearFailure(adUnitId))
        OnLoadFailed(adUnitId, *load, error);
}

// Reached from the network's failure and from the watch's timer. After the timer, the load's entry
// stays in the watch, so a fill can still be matched to its request.
void RewardedAds::OnLoadFailed(const std::string& adUnitId, const LoadWatch::Request& load,
                               const AdError& error) {
    Log(fmt::format("OnRewardedAdLoadFailedEvent: id-{}, code-{}, message-{}, loadState-{}", adUnitId,
                    ToString(error.code), error.message, ToString(loadState)));
    EventManager::TriggerAdRequestEvent(
        EventConst::AdRequestFailed, {AdFormat::REWARDED, adUnitId, load.type, load.key},
        {.cache_size = ReportedCacheSize(AdLifecycle::LoadFailed), .failReason = error.message});
    // Erased before OnNoFill, as a new load begun there inserts the unit again and must stay in
    // the set.
    loadingIdList.erase(adUnitId);
    OnNoFill(adUnitId);
}

// When this returns false the callback is dropped without a call, so the caller has to act on the
// return value.
bool RewardedAds::ShowRewardedVideo(const std::string& placement, const RewardList& rewardList,
                                    const Dictionary& customData, RewardCallback callback) {
    // Tracked before the check, so that refused requests count as opportunities too.
    Call(&AdMediation::TrackEvent, MaxEventConst::RewardedAdOpportunity);
    if (!IsRewardedAvailable()) {
        Log("ShowRewardedVideo not available ");
        SendRefusedShow(AdFormat::REWARDED, placement, AdResult::NoAd);
        SendEmptyTrigger(AdFormat::REWARDED, placement);
        return false;
    }
    RewardedShow show;
    show.rewardCallback = std::move(callback);
    show.rewardData = SerializeRewardList(rewardList);

    const std::string unit = GetMaxRewardedAd();
    const std::string data = services::ToJson(EventManager::FillCustomData(customData));
    Log(fmt::format("ShowRewardedVideo adunit: {}, placement: {}, customData: {}", unit, placement, data));
    const std::optional<AdInfo> ad = TakeForShow(AdFormat::REWARDED, unit, placement);
    ShowAd(unit);
    SendTriggerAndShow(AdFormat::REWARDED, unit, placement, ReportedCacheSize(AdLifecycle::Display));

    show.adUnitId = unit;
    // The id is 0 when no record of the ad was found; the show goes ahead all the same.
    show.instanceId = ad ? ad->instanceId : 0;
    show.shown = Showing();
    show.showTime = Time::UtcNow();
    // The show is registered and holds the screen before the mediation is called, so that a
    // callback raised during that call finds it.
    HoldScreen(showWatch_.Begin(std::move(show)));
    Call(&AdMediation::Show, AdKind::Rewarded, unit, placement, data);
    return true;
}

std::string RewardedAds::SerializeRewardList(const RewardList& rewardList) {
    Dictionary rewards;
    for (const auto& [item, count] : rewardList) rewards.Set(item, count);
    // An empty list gives an empty string, not an empty JSON object.
    std::string rewardData = rewards.empty() ? "" : services::ToJson(rewards);
    Log("SerializeRewardList " + rewardData);
    return rewardData;
}

void RewardedAds::OnShowDisplayed(RewardedShow& show, const AdInfo& ad) {
    // Play time now counts from here instead of from the show call: a video asked for at 0 s that
    // appears at 4 s has to last beyond 24 s.
    show.displayedTime = Time::UtcNow();
    showWatch_.OnDisplayed(show);
    // Again, if the watch has freed or given up the show meanwhile: it is up now.
    HoldScreen(show);
    OnRewardedAdDisplayedEvent(ad);
}

void RewardedAds::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
    Log(DescribeAd("OnRewardedAdDisplayedEvent", ad));
}

void RewardedAds::OnAdRevenuePaidEvent(RewardedShow& show, const AdInfo& ad) {
    Log(DescribeAd("OnAdRevenuePaidEvent", ad));
    // Taken from the show, as `requestKey` may already belong to a newer request.
    AdShowDetails details = ShowDetails(show);
    details.cache_size = ReportedCacheSize(AdLifecycle::RevenuePaid);
    details.storage_time = show.shown.StorageTime();
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, ad, details);
    const float earned = Preferences::GetFloat(AdConst::HISTORY_REWARDS_REVENUE);
    Preferences::SetFloat(AdConst::HISTORY_REWARDS_REVENUE, earned + static_cast<float>(ad.revenue));
    IncrementPreference(AdConst::HISTORY_REWARDS_COUNT);
}

void RewardedAds::OnRewardedAdReceivedRewardEvent(RewardedShow& show, const AdInfo& ad) {
    Log(DescribeAd("OnRewardedAdReceivedRewardEvent", ad));
    // Kept apart from the answer, because the close reports this flag and decides by it. The count
    // below rises here and not in Answer, so a reward given for play time alone does not raise it.
    show.isRewardReceived = true;
    IncrementPreference(StatusConst::RewardedVideos);
    Answer(show, true);
}

void RewardedAds::OnRewardedAdDisplayFailedEvent(RewardedShow& show, const AdInfo& ad, const AdError& error) {
    LeaveScreen(show);
    Log(fmt::format("{}, code-{}, message-{}", DescribeAd("OnRewardedAdDisplayFailedEvent", ad),
                    ToString(error.code), error.message));
    AdShowDetails details = ShowDetails(show);
    details.failReason = error.message;
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::DisplayFailed, ad, details);
    // Play time is not consulted for a failed display. If the caller has already heard of a
    // reward, Answer drops this "no".
    EndShow(show, false);
}

void RewardedAds::OnRewardedAdHiddenEvent(RewardedShow& show, const AdInfo& ad) {
    // The screen is released before the caller is answered, so that a callback that asks for
    // another video does not find it held by this one.
    LeaveScreen(show);
    Log(DescribeAd("OnRewardedAdHiddenEvent", ad));
    // The event tells what the network reported, which the play time may still overrule.
    AdShowDetails details = ShowDetails(show);
    details.isRewardReceived = show.isRewardReceived;
    details.impressionTime = show.shown.ImpressionTime();
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::Dismiss, ad, details);
    // With no reward event, a video displayed at 12:00:00 and closed at 12:00:25 is reported as
    // unrewarded, yet the caller hears "yes". Had the application come back at 12:00:15, only 15
    // seconds would count and the caller would hear "no".
    EndShow(show, show.isRewardReceived || HasPlayedLongEnough(show));
}

void RewardedAds::OnApplicationResumeEvent() {
    // Only a video that is up can have sent the player away; one on its way answers for itself.
    const RewardedShow* show =
        showWatch_.Newest([this](const RewardedShow& open) { return open.hasAppeared && IsOnScreen(open); });
    if (!show || !HasPlayedLongEnough(*show)) return;
    // The answer is delayed, and the timer keeps the show's number instead of a pointer, because
    // the show may have gone by the time it fires.
    StatusManager::Invoke(
        [this, number = show->number] {
            if (RewardedShow* stillOpen = showWatch_.Numbered(number)) Answer(*stillOpen, true);
        },
        ResumeCheckSeconds);
}

bool RewardedAds::HasPlayedLongEnough(const RewardedShow& show) {
    // Strictly more: exactly 20 seconds on screen earns nothing.
    return TimeOnScreen(show) > RewardingPlayTime;
}

std::chrono::duration<double> RewardedAds::TimeOnScreen(const RewardedShow& show) {
    // The end is the noted return of the application, or now while there has been none; the start
    // is the appearance, or the show call if no appearance was reported.
    return show.leftScreenTime.value_or(Time::UtcNow()) - show.displayedTime.value_or(show.showTime);
}

void RewardedAds::NoteLeftScreen() {
    showWatch_.ForEachLive([this](RewardedShow& show) {
        // Only the first return after the appearance is noted, so later ones do not lengthen the
        // play time. A return before the ad has appeared says nothing about it and is skipped.
        if (show.hasAppeared && IsOnScreen(show) && !show.leftScreenTime)
            show.leftScreenTime = Time::UtcNow();
    });
}

void RewardedAds::Answer(RewardedShow& show, bool isRewarded) {
    // An unset answer equals neither value, so the first answer passes. "No" then "yes" calls back
    // twice; "yes" then "no", or "no" twice, calls back once.
    if (show.answer == true || (show.answer && !isRewarded)) return;
    // Recorded before the callback, so that an answer made from within it meets the rule above.
    show.answer = isRewarded;
    // A copy: the caller may ask for another video, which may end this show.
    if (const RewardCallback callback = show.rewardCallback) callback(isRewarded);
}

void RewardedAds::HoldScreen(const RewardedShow& show) {
    // The hold is keyed by this object and the show's number, so releasing one show does not
    // release another's hold. `displaying_id` is derived from these holds and has to be refreshed
    // after every change.
    AdsImpl::AdShown.Hold({this, show.number});
    UpdateDisplayingId();
}

void RewardedAds::LeaveScreen(const RewardedShow& show) {
    AdsImpl::AdShown.Release({this, show.number});
    UpdateDisplayingId();
}

void RewardedAds::UpdateDisplayingId() {
    const RewardedShow* up = showWatch_.Newest([this](const RewardedShow& open) { return IsOnScreen(open); });
    displaying_id = up ? up->adUnitId : "";
}

// May run more than once for a show. The exchange lets only the first run request the unit, and
// marks an abandoned show as freed too; each run still releases the screen and passes its verdict
// to Answer.
void RewardedAds::Free(RewardedShow& show) {
    LeaveScreen(show);
    // What the close would decide, if the ad has been on screen.
    const bool isRewarded = show.isRewardReceived || (show.hasAppeared && HasPlayedLongEnough(show));
    // An abandoned show leaves the unit to the later show that took it.
    if (!std::exchange(show.isFreed, true) && !show.isAbandoned) {
        ClearShowedReqeustKey(show.adUnitId, show.shown);
        RequestAfterShow(show.adUnitId);
    }
    Answer(show, isRewarded);
}

void RewardedAds::EndShow(RewardedShow& show, bool isRewarded) {
    // The steps below use the reference that End returns, and no longer `show`.
    RewardedShow& ended = showWatch_.End(show);
    // What freeing the show has done already is not done again: the unit loads once for each show, and
    // not at all for an abandoned show, whose unit is the later show's.
    if (!ended.isFreed && !ended.isAbandoned) {
        // Reached when the network ends a show that was not freed before. For one that was, only
        // the answer is left, which can still turn an earlier "no" into a reward.
        ClearShowedReqeustKey(ended.adUnitId, ended.shown);
        RequestAfterShow(ended.adUnitId);
    }
    // Last, as the caller may ask for another video at once.
    Answer(ended, isRewarded);
}

}  // namespace brightmere::sdk
