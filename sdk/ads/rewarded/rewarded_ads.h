// The frame of the four rewarded strategies: the show, the decision about the reward, and their events. A
// strategy decides which units to load, and which of the loaded ones to show.
#pragma once

#include <set>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/base_ads.h"
#include "sdk/ads/events/event_manager.h"
#include "sdk/ads/load_watch.h"
#include "sdk/ads/show_watch.h"

namespace brightmere::sdk {

/// One show of a video, from its request until the network has ended it.
struct RewardedShow : WatchedShow {
    RewardCallback rewardCallback;
    /// The reward list of the request, as JSON.
    std::string rewardData;
    bool isRewardReceived = false;
    CalendarTime showTime;
    /// When the ad came on screen, and when the application came back to the front after that: an ad covers
    /// the application until it leaves the screen, however late its close comes.
    std::optional<CalendarTime> displayedTime;
    std::optional<CalendarTime> leftScreenTime;
    /// What the caller has heard: nothing yet, no reward, or the reward.
    std::optional<bool> answer;
};

struct RewardedSetup {
    std::string baseAdId;
    std::string amazonSlotId;
    std::vector<AdConfigInfo> adsInfoList;
};

class RewardedAds : public BaseAds {
public:
    static constexpr std::string_view TAG = "ZoltAdsRewarded";

    /// Subscribes to the mediation, and makes the first request.
    void InitializeRewardedAds();
    virtual bool IsRewardedAvailable() const = 0;
    /// When it answers true, `callback` learns whether the reward was earned: once, or, when it has heard
    /// "no" from a watch or from a close, a second time if the reward is earned after all. The reward is
    /// answered as soon as the network reports it, while the ad may still be on screen, so that a player
    /// who closes the game under the ad keeps it; another video asked for then finds the screen taken.
    bool ShowRewardedVideo(const std::string& placement, const RewardList& rewardList,
                           const Dictionary& customData, RewardCallback callback);

protected:
    RewardedAds(const RewardedSetup& setup, std::string_view version);

    virtual void RequestFirst() = 0;
    /// After the fill or the failure has been recorded and reported.
    virtual void OnFill(const AdInfo& ad) = 0;
    virtual void OnNoFill(const std::string& adUnitId) = 0;
    virtual void RequestAfterShow(const std::string& shownUnit) = 0;
    /// The unit to show; only asked when one is ready.
    virtual std::string GetMaxRewardedAd() const = 0;
    /// For the event of that moment.
    virtual int ReportedCacheSize(AdLifecycle /*moment*/) const { return GetCacheSize(); }
    /// Rewards a player who comes back to a video that has been on screen long enough, without waiting for
    /// its close.
    virtual void OnApplicationResumeEvent();

    static void Log(std::string_view message);
    static bool HasMediationStarted();
    static bool IsReady(const std::string& adUnitId);
    /// How many units are ready.
    int GetCacheSize() const;
    /// Makes a request key, reports the request and loads the unit; its first load follows a header bid. The
    /// load's fill or failure is reported under the same key and `type`.
    void RequestUnit(const std::string& adUnitId, const std::string& type, int cacheSize);

    /// The units whose load has reached the mediation and has not been answered.
    std::set<std::string> loadingIdList;
    std::string displaying_id;

private:
    void Load(const std::string& adUnitId);
    static std::string SerializeRewardList(const RewardList& rewardList);
    /// By the time that it has been on screen, or since its show call if its network never said when it
    /// appeared.
    static bool HasPlayedLongEnough(const RewardedShow& show);
    /// The application is back: the videos that were up have gone.
    void NoteLeftScreen();
    static std::chrono::duration<double> TimeOnScreen(const RewardedShow& show);
    /// The caller hears "no reward" at most once, and the reward at most once, and nothing after the reward.
    static void Answer(RewardedShow& show, bool isRewarded);
    bool IsOnScreen(const RewardedShow& show) const { return AdsImpl::AdShown.IsHeldBy({this, show.number}); }
    void HoldScreen(const RewardedShow& show);
    void LeaveScreen(const RewardedShow& show);
    /// `displaying_id` follows the newest video that is up.
    void UpdateDisplayingId();
    /// Answers the caller and lets the unit go, before the network has ended the show; again, a show that
    /// has appeared since only lets go of the screen, and may earn its reward.
    void Free(RewardedShow& show);
    void EndShow(RewardedShow& show, bool isRewarded);
    static AdShowDetails ShowDetails(const RewardedShow& show) {
        return {.requestKey = show.shown.requestKey, .rewardData = show.rewardData};
    }

    /// A fill that comes after its load has counted as failed is still a fill; one that answers no load
    /// only makes the ad's record known.
    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdError& error);
    void OnLoadFailed(const std::string& adUnitId, const LoadWatch::Request& load, const AdError& error);
    void OnShowDisplayed(RewardedShow& show, const AdInfo& ad);
    static void OnRewardedAdDisplayedEvent(const AdInfo& ad);
    void OnRewardedAdDisplayFailedEvent(RewardedShow& show, const AdInfo& ad, const AdError& error);
    void OnRewardedAdHiddenEvent(RewardedShow& show, const AdInfo& ad);
    void OnRewardedAdReceivedRewardEvent(RewardedShow& show, const AdInfo& ad);
    void OnAdRevenuePaidEvent(RewardedShow& show, const AdInfo& ad);

    /// The units that have had their header bid.
    std::set<std::string> amazonCacheDict;
    LoadWatch loadWatch_{TAG, std::bind_front(&RewardedAds::OnLoadFailed, this)};
    ShowWatch<RewardedShow> showWatch_{TAG, [this](RewardedShow& show) { Free(show); }};
};

}  // namespace brightmere::sdk
