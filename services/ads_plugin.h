// The maker's ads plug-in, which can keep several interstitials of one unit and also drives a banner. On a
// phone it is the class "com.zoltamo.max.mediation.library.ZoltMaxAdsManager", whose method names, callback
// names and JSON texts are kept here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brightmere::services {

class ZoltMaxAdsManager {
public:
    /// `args` is the JSON of an ad, or after a failed load the unit; `args1` is the JSON of an error.
    class ZoltBackgroundCallback {
    public:
        virtual ~ZoltBackgroundCallback() = default;

        virtual void onEvent(const std::string& function, const std::string& args) = 0;
        virtual void onEvent(const std::string& function, const std::string& args,
                             const std::string& args1) = 0;
    };

    virtual ~ZoltMaxAdsManager() = default;

    /// `callback` must outlive the service.
    virtual void initialize(bool verboseLogging, ZoltBackgroundCallback& callback) = 0;

    /// `position` is 0 for the top, 1 for the bottom and 6 for the centre; `margins` is
    /// "left,top,right,bottom" in pixels. The banner is visible once it has loaded.
    virtual void createBanner(const std::string& adUnitId, const std::string& slotId, int32_t position,
                              const std::string& margins) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual void setCustomData(const std::string& customData) = 0;
    virtual void setAmazonSlotId(const std::string& id) = 0;

    /// Every load is answered by one callback, unless it is destroyed first.
    virtual void loadInterstitialMaxAds(const std::string& adUnitId, const std::string& slotId) = 0;
    virtual void destroyLoadingInterstitial(const std::string& adUnitId) = 0;
    virtual bool isInterstitialReady() const = 0;
    /// A unit and a cache time together name one loaded ad.
    virtual void showInterstitial(const std::string& adUnitId, int64_t cacheTime,
                                  const std::string& placement, const std::string& customData) = 0;
    virtual void destroyInterstitial(const std::string& adUnitId, int64_t cacheTime) = 0;
};

/// The `function` of each callback.
namespace PluginCallback {

constexpr std::string_view InterstitialLoaded = "OnZoltInterstitialMaxAdLoadedEvent";
constexpr std::string_view InterstitialLoadFailed = "OnZoltMaxInterstitialAdLoadFailedEvent";
constexpr std::string_view InterstitialDisplayed = "OnZoltMaxInterstitialAdDisplayedEvent";
constexpr std::string_view InterstitialDisplayFailed = "OnZoltMaxInterstitialAdDisplayFailedEvent";
constexpr std::string_view InterstitialHidden = "OnZoltMaxInterstitialAdHiddenEvent";
constexpr std::string_view InterstitialRevenuePaid = "OnZoltMaxAdRevenuePaidEvent";
constexpr std::string_view InterstitialClicked = "OnZoltMaxInterstitialAdClickedEvent";

constexpr std::string_view BannerLoaded = "OnZoltBannerMaxAdLoadedEvent";
constexpr std::string_view BannerLoadFailed = "OnZoltBannerAdLoadFailedEvent";
constexpr std::string_view BannerRevenuePaid = "OnZoltBannerAdRevenuePaidEvent";
constexpr std::string_view BannerClicked = "OnZoltBannerAdClickedEvent";
constexpr std::string_view BannerExpanded = "OnZoltBannerAdExpandedEvent";
constexpr std::string_view BannerCollapsed = "OnZoltBannerAdCollapsedEvent";
constexpr std::string_view BannerDisplayed = "OnZoltBannerAdDisplayedEvent";
constexpr std::string_view BannerHidden = "OnZoltBannerAdHiddenEvent";
constexpr std::string_view BannerDisplayFailed = "OnZoltBannerAdDisplayFailedEvent";

}  // namespace PluginCallback

}  // namespace brightmere::services
