// The back-end for the ad mediation. It starts the services and, once they are ready, makes the strategies
// that remote configuration has chosen for this run.
#pragma once

#include "sdk/ads/ad_records.h"
#include "sdk/ads/ads_impl.h"

namespace brightmere::sdk {

class AppOpenAds;
class InterstitialStrategy;
class RewardedAds;

class ZoltamoMaxAdsImpl final : public AdsImpl {
public:
    ZoltamoMaxAdsImpl();
    ~ZoltamoMaxAdsImpl() override;

    void Initialize(std::shared_ptr<AdSdkConfig> config) override;
    bool IsInitialized() const override;

    bool IsRewardedAvailable() const override;
    bool ShowRewardedVideo(const std::string& placement, const RewardList& rewardList,
                           const Dictionary& customData, RewardCallback rewardCallback) override;

    bool IsInterstitialReady() const override;
    bool ShowInterstitial(const std::string& placement, const Dictionary& customData, Action onDismissHandler,
                          float delay) override;
    /// This back-end has no such format.
    bool ShowAppOpenInterstitial(const std::string&, const Dictionary&, Action, float) override {
        return false;
    }

    bool IsAppOpenAdReady() const override;
    bool ShowAppOpenAd(const std::string& placement, const Dictionary& customData,
                       Action onDismissHandler) override;

    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerCustomData(const Dictionary& customData) override;
    void RemoveBanner() override;
    bool IsBannerEnabled() const override;
    bool IsBannerLoaded() const override;

    static void SetConsentStatus(bool enabled);
    /// Passes one of the plug-in's callbacks to the banner or to the interstitials.
    static void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                         const std::string& args1);

private:
    void TakeIdsFromSettings();
    void InitAmazon() const;
    void SetExtraParameters() const;
    void OnMediationStarted(const services::AdMediation::StartResult& result);

    std::shared_ptr<AdSdkConfig> adSdkConfig;
    /// The number of the rewarded strategy.
    int64_t csVersion = 0;
    std::unique_ptr<InterstitialStrategy> interstitialAdsImpl;
    std::unique_ptr<RewardedAds> rewardedAdsImpl;
    std::unique_ptr<AppOpenAds> appOpenAdsImpl;
};

}  // namespace brightmere::sdk
