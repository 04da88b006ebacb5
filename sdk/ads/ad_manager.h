// The front door of advertising. A show request answers at once whether an ad is coming; only then is its
// callback run: when the ad has closed, has failed to appear, or is so late that the game goes on without
// it. A video that is watched after that earns its reward through a second call, the only one there is.
#pragma once

#include <memory>
#include <string>

#include "sdk/ads/ad_sdk_config.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

class AdManager {
public:
    /// Only the first call does anything. The record stays shared with the caller.
    static void Initialize(std::shared_ptr<AdSdkConfig> adConfig);
    /// `Initialize` has been called.
    static bool IsInited();
    /// ... and the mediation has finished starting.
    static bool IsInitialized();

    /// The ad appears after `delay` seconds.
    static bool ShowInterstitial(const std::string& placement, const Dictionary& customData,
                                 Action onDismissHandler, float delay);
    static bool ShowAppOpenInterstitial(const std::string& placement, const Dictionary& customData,
                                        Action onDismissHandler, float delay);
    /// Whether the player's campaign is still spared interstitials. A true answer uses up one of them.
    static bool ShouldBlockAd();

    static bool IsRewardAdReady();
    /// `rewardHandler` hears only of the video that this request shows, whatever other requests follow.
    static bool ShowRewardedAd(const std::string& placement, const RewardList& rewardList,
                               const Dictionary& customData, RewardCallback rewardHandler);
    /// What the back-end is given to answer one request: the request's own handler, until it is cleared.
    static RewardCallback VideoCallback(RewardCallback videoSuccessAction);
    /// The handlers of the requests made so far hear nothing more.
    static void ClearRewardHandler();

    static bool ShowAppOpenAd(const std::string& placement, const Dictionary& customData,
                              Action onDismissHandler);
    /// True from the moment that a full-screen ad is told to appear until it has gone.
    static bool IsAdShown();

    /// The wish is remembered for a banner that does not exist yet.
    static void ShowBanner();
    static void HideBanner();
    static void SetBannerCustomData(const Dictionary& customData);
    static bool IsBannerLoaded();
};

}  // namespace brightmere::sdk
