/*
 * Follows an ad unit from its request to the end of its show. GenerateReqeustKey files a key for
 * the unit, CacheFilledTime stamps the fill, ShowAd copies both into the showing fields, and
 * ClearShowedReqeustKey drops them again. The show events read the showing fields, so ShowAd has
 * to come before SendTriggerAndShow. CacheAds keeps an AdInfo per unit beside this, which
 * TakeForShow uses up.
 */
#include "sdk/ads/ad.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/ads/interstitial/interstitial_ads.h"
#include "sdk/core/status_manager.h"

namespace brightmere::sdk {
namespace {

int MillisecondsSince(std::optional<CalendarTime> moment) {
    constexpr int Longest = std::numeric_limits<int>::max();
    if (!moment) return Longest;
    // The absolute value keeps the result from going negative when the clock has been set back
    // since.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::abs(Time::UtcNow() - *moment));
    // An int holds a little under 25 days of milliseconds; 30 days, 2592000000, would overflow and
    // is cut to 2147483647.
    return static_cast<int>(std::min<int64_t>(elapsed.count(), Longest));
}

}  // namespace

std::string DescribeAd(std::string_view handler, const AdInfo& ad) {
    return fmt::format("{}: id-{}, revenue-{}, network-{}", handler, ad.adUnitId, ad.revenue, ad.networkName);
}

void RetryWithBackOff(int& retryAttempt, Action retry, int maxExponent) {
    ++retryAttempt;
    // The attempt is counted first, so the first wait is 2 seconds. With a maxExponent of 6, the
    // sixth failure and those after it wait 64. Nothing here sets the count back to zero; that is
    // up to its owner.
    StatusManager::Invoke(std::move(retry), std::ldexp(1.0f, std::min(maxExponent, retryAttempt)));
}

std::string Ad::NewRequestKey() {
    // The random number helps to tell apart keys made within the same millisecond.
    return StatusManager::Md5(fmt::format("{}{}{}", StatusManager::CurrentTimeMillis(),
                                          Application::Identifier(), Random::Range(0, 1000)));
}

void Ad::GenerateReqeustKey(const std::string& adUnitId) {
    requestKey = NewRequestKey();
    // A newer request for the same unit replaces the older key; without a unit, only requestKey
    // changes.
    if (!adUnitId.empty()) requestKeyDict[adUnitId] = requestKey;
}

void Ad::CacheFilledTime(const std::string& adUnitId) {
    filledTimeDict[adUnitId] = Time::UtcNow();
}

void Ad::ShowAd(const std::string& adUnitId) {
    if (adUnitId.empty()) return;
    const auto filled = filledTimeDict.find(adUnitId);
    // A unit with no recorded fill counts as filled now, so its storage time starts near zero
    // instead of at the largest int.
    showingFilledTime = filled != filledTimeDict.end() ? filled->second : Time::UtcNow();
    if (const auto key = requestKeyDict.find(adUnitId); key != requestKeyDict.end()) {
        showingRequestKey = key->second;
        showingTime = Time::UtcNow();
    }
}

void Ad::ClearShowedReqeustKey(const std::string& adUnitId) {
    showingRequestKey.clear();
    showingFilledTime.reset();
    showingTime.reset();
    requestKeyDict.erase(adUnitId);
    filledTimeDict.erase(adUnitId);
}

// Suppose a show with key A ends after its unit has loaded again under key B. The filed key is
// then B, so the unit's entries stay for the next show, and the showing fields are cleared only if
// they still hold A. If a later show has taken them over as well, nothing changes.
void Ad::ClearShowedReqeustKey(const std::string& adUnitId, const ShownAd& shown) {
    const auto key = requestKeyDict.find(adUnitId);
    // A unit with no filed key has no later load to protect, so its leftovers may go.
    const bool isLoadShown = key == requestKeyDict.end() || key->second == shown.requestKey;
    if (showingRequestKey == shown.requestKey) {
        // Without a unit id the showing fields are cleared and the newer load's key stays, since
        // GenerateReqeustKey files none under an empty id.
        ClearShowedReqeustKey(isLoadShown ? adUnitId : std::string());
    } else if (isLoadShown) {
        requestKeyDict.erase(adUnitId);
        filledTimeDict.erase(adUnitId);
    }
}

int ShownAd::StorageTime() const {
    return MillisecondsSince(filledTime);
}

int ShownAd::ImpressionTime() const {
    return MillisecondsSince(shownTime);
}

void Ad::SendShowEvent(AdFormat format, const AdInfo& ad, const std::string& placement,
                       const Dictionary& extra) {
    SendAdEvent(EventConst::AdShow, Joined({{AdParameter::AdFormat, format},
                                            {AdParameter::AdUnitId, ad.adUnitId},
                                            {AdParameter::AdPlacement, placement},
                                            {AdParameter::AdPlatform, ad.networkName}},
                                           extra));
}

void Ad::SendTriggerAndShow(AdFormat format, const std::string& adUnitId, const std::string& placement,
                            int cacheSize, const Dictionary& extra) const {
    const bool isRewarded = format == AdFormat::REWARDED;
    Dictionary parameters = Joined({{AdParameter::QuorvelScene, placement},
                                    {AdParameter::QuorvelCache, cacheSize},
                                    {AdParameter::QuorvelRequestKey, showingRequestKey},
                                    {AdParameter::QuorvelAdId, adUnitId},
                                    {AdParameter::QuorvelStorageTime, GetStorageTime()}},
                                   extra);
    SendAdEvent(isRewarded ? EventConst::QuorvelRewardedTrigger : EventConst::QuorvelInterstititalTrigger,
                parameters);
    // The two events share their parameters except for the cache size, which only the trigger
    // carries.
    parameters.Remove(AdParameter::QuorvelCache);
    SendAdEvent(isRewarded ? EventConst::QuorvelRewardedShow : EventConst::QuorvelInterstititalShow,
                parameters);
}

const AdInfo* CacheAds::GetAdInfo(const std::string& adId) const {
    const auto found = RewardedAdCacheDict.find(adId);
    return found != RewardedAdCacheDict.end() ? &found->second : nullptr;
}

std::optional<AdInfo> CacheAds::TakeForShow(AdFormat format, const std::string& adId,
                                            const std::string& placement) {
    const AdInfo* cached = GetAdInfo(adId);
    if (!cached) return std::nullopt;
    // Copied before RemoveAd, which destroys the record that the pointer leads to. Removing it
    // also means that a fill is announced and returned only once.
    AdInfo ad = *cached;
    RemoveAd(adId);
    SendShowEvent(format, ad, placement);
    return ad;
}

namespace testing {

// These signals and flags are static, so what one test subscribed or set would otherwise reach
// into the next.
void ResetAds() {
    Ad::mOnApplicationResumeEvent.Clear();
    AdsImpl::AdShown.Clear();
    AdsImpl::IsBannerShown = false;
    InterstitialAds::mOnInterstitialAdLoadedEvent.Clear();
    InterstitialAds::mOnInterstitialAdLoadFailedEvent.Clear();
    InterstitialAds::mOnInterstitialAdDisplayedEvent.Clear();
    InterstitialAds::mOnInterstitialAdDisplayFailedEvent.Clear();
    InterstitialAds::mOnInterstitialAdHiddenEvent.Clear();
    InterstitialAds::mOnInterstitialAdRevenuePaidEvent.Clear();
    InterstitialAds::mOnInterstitialAdClickedEvent.Clear();
}

}  // namespace testing

}  // namespace brightmere::sdk
