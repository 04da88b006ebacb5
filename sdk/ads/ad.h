// The roots of every ad strategy: what is known of each unit's request and fill, and of the show in progress.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "sdk/ads/ad_records.h"
#include "sdk/ads/ad_types.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

/// The maker's own cross-promotion, which earns nothing.
constexpr std::string_view HouseNetworkName = "JollytapAds";

/// "`handler`: id-..., revenue-..., network-...", as most callbacks are logged.
std::string DescribeAd(std::string_view handler, const AdInfo& ad);

/// Counts a failed load, and runs `retry` after 2 seconds, 4 the next time, and so on up to 2^`maxExponent`.
void RetryWithBackOff(int& retryAttempt, Action retry, int maxExponent = 6);

/// What the events of one show say of it, kept from the show call until the network has ended the show.
struct ShownAd {
    std::string requestKey;
    std::optional<CalendarTime> filledTime;
    std::optional<CalendarTime> shownTime;

    /// Milliseconds since the fill, and since the show; the largest int without one.
    int StorageTime() const;
    int ImpressionTime() const;
};

/// Nothing ever destroys a strategy, so its subscriptions and delayed calls need no owner.
class Ad {
public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad() = default;

    static void OnApplicationResume() { mOnApplicationResumeEvent.Raise(); }

protected:
    friend void testing::ResetAds();

    /// How long after a resume a close callback may still arrive by itself.
    static constexpr float ResumeCheckSeconds = 0.5f;

    Ad(std::string baseUnit, std::string slot)
        : baseAdId(std::move(baseUnit)), amazonSlotId(std::move(slot)) {}

    static std::string NewRequestKey();
    void GenerateReqeustKey(const std::string& adUnitId = {});
    void CacheFilledTime(const std::string& adUnitId);
    /// Makes the unit's request the one that is being shown.
    void ShowAd(const std::string& adUnitId);
    /// Ends the show.
    void ClearShowedReqeustKey(const std::string& adUnitId = {});
    /// Ends the show of `shown`, but keeps what a later show, or a later load of the unit, has put in place.
    void ClearShowedReqeustKey(const std::string& adUnitId, const ShownAd& shown);
    /// Milliseconds since the fill of the ad being shown, and since its show; the largest int without one.
    int GetStorageTime() const { return Showing().StorageTime(); }
    int GetImpressionTime() const { return Showing().ImpressionTime(); }
    /// The show that `ShowAd` has begun, for a record of it that outlives the next show.
    ShownAd Showing() const { return {showingRequestKey, showingFilledTime, showingTime}; }

    /// "ad_show" for an ad that is about to appear.
    static void SendShowEvent(AdFormat format, const AdInfo& ad, const std::string& placement,
                              const Dictionary& extra = {});
    /// The format's trigger and show events for the request that is being shown.
    void SendTriggerAndShow(AdFormat format, const std::string& adUnitId, const std::string& placement,
                            int cacheSize, const Dictionary& extra = {}) const;

    static inline Signal<> mOnApplicationResumeEvent;

    std::string baseAdId;
    /// The header-bidding slot; empty for none.
    std::string amazonSlotId;
    /// The newest key, whichever unit it was made for.
    std::string requestKey;
    std::string showingRequestKey;
    std::optional<CalendarTime> showingFilledTime;

private:
    std::map<std::string, std::string> requestKeyDict;
    std::map<std::string, CalendarTime> filledTimeDict;
    std::optional<CalendarTime> showingTime;
};

/// Remembers the mediation's record of each unit's fill.
class CacheAds : public Ad {
protected:
    using Ad::Ad;

    void CacheAd(const std::string& adId, const AdInfo& ad) { RewardedAdCacheDict[adId] = ad; }
    const AdInfo* GetAdInfo(const std::string& adId) const;
    void RemoveAd(const std::string& adId) { RewardedAdCacheDict.erase(adId); }

    /// Drops the unit's record and, when there was one, sends "ad_show" for it and returns it.
    std::optional<AdInfo> TakeForShow(AdFormat format, const std::string& adId, const std::string& placement);

private:
    /// For every format, despite its name.
    std::map<std::string, AdInfo> RewardedAdCacheDict;
};

}  // namespace brightmere::sdk
