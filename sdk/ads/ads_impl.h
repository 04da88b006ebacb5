// The back-end behind the ad facade.
#pragma once

#include <memory>
#include <string>

#include "sdk/ads/ad_sdk_config.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

class AdsImpl {
public:
    /// One flag for all full-screen formats, so the end of any show clears it.
    static inline bool AdShown = false;
    /// The game wants the banner.
    static inline bool IsBannerShown = false;

    virtual ~AdsImpl() = default;

    virtual void Initialize(std::shared_ptr<AdSdkConfig> config) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool ShowRewardedVideo(const std::string& placement, const RewardList& rewardList,
                                   const Dictionary& customData, RewardCallback rewardCallback) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool ShowInterstitial(const std::string& placement, const Dictionary& customData,
                                  Action onDismissHandler, float delay) = 0;
    virtual bool ShowAppOpenInterstitial(const std::string& placement, const Dictionary& customData,
                                         Action onDismissHandler, float delay) = 0;

    virtual bool IsAppOpenAdReady() const = 0;
    virtual bool ShowAppOpenAd(const std::string& placement, const Dictionary& customData,
                               Action onDismissHandler) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerCustomData(const Dictionary& customData) = 0;
    /// For the rest of the run.
    virtual void RemoveBanner() = 0;
    virtual bool IsBannerEnabled() const = 0;
    virtual bool IsBannerLoaded() const = 0;
};

}  // namespace brightmere::sdk
