// The back-end behind the ad facade.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "sdk/ads/ad_sdk_config.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

/// The full-screen ads that are on screen, or whose show has been issued. Each show holds the screen in its
/// own name, so that the end of one show, however late it comes, leaves another that is up as it was.
class ShownAds {
public:
    /// A strategy, and its number for the show; 0 for a strategy that has one show at a time.
    struct Holder {
        const void* owner = nullptr;
        int show = 0;

        bool operator==(const Holder&) const = default;
        /// Pointers to unrelated objects are ordered only by `std::less`.
        bool operator<(const Holder& other) const {
            return owner == other.owner ? show < other.show : std::less<const void*>()(owner, other.owner);
        }
    };

    void Hold(Holder holder) { holders_.insert(holder); }
    /// Whether `holder` held the screen until now.
    bool Release(Holder holder) { return holders_.erase(holder) > 0; }
    bool IsHeldBy(Holder holder) const { return holders_.contains(holder); }
    /// Some ad is on screen.
    explicit operator bool() const { return !holders_.empty(); }
    void Clear() { holders_.clear(); }

private:
    std::set<Holder> holders_;
};

class AdsImpl {
public:
    static inline ShownAds AdShown;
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
