/*
 * Brings the ad mediation up in two stages and then answers the game's ad calls. Initialize sets
 * ids, consent, header bidding and extra parameters, and starts the mediation with
 * OnMediationStarted as its callback. That callback starts the plug-in and sets up the app-open,
 * interstitial, banner and rewarded parts that have a unit id. Until then the strategy pointers
 * are null, and the ready and show calls that go through them return false. Banner calls go
 * straight to the static BannerAds, and the plug-in's callbacks come back through a proxy to
 * HandleBackgroundCallback.
 */
#include "sdk/ads/zoltamo_max_ads_impl.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "sdk/ads/app_open_ads.h"
#include "sdk/ads/banner_ads.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/ads/events/event_manager.h"
#include "sdk/ads/frequency_cap.h"
#include "sdk/ads/interstitial/interstitial_ads.h"
#include "sdk/ads/rewarded/rewarded_ads.h"
#include "sdk/ads/strategy_choice.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/privacy_manager.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_sdk.h"
#include "sdk/core/zoltamo_settings.h"
#include "services/ads_plugin.h"
#include "services/header_bidding.h"
#include "services/registry.h"

namespace brightmere::sdk {
namespace {

using services::AdMediation;
using services::Call;
using services::HeaderBidding;
using services::ZoltMaxAdsManager;

/// The rewarded strategies above this number want no retries from the mediation.
constexpr int64_t LastAutoRetryVersion = 3;

// Adapts the plug-in's callback interface to the static handler. It holds no state of its own.
class ZoltBackgroundCallbackProxy final : public ZoltMaxAdsManager::ZoltBackgroundCallback {
public:
    void onEvent(const std::string& function, const std::string& args) override {
        // The short form joins the long one with an empty third text, so there is a single route
        // to the handler.
        onEvent(function, args, {});
    }
    void onEvent(const std::string& function, const std::string& args, const std::string& args1) override {
        ZoltamoMaxAdsImpl::HandleBackgroundCallback(function, args, args1);
    }
};

// Kept at namespace scope because the plug-in is handed this very object and may call it for as
// long as the process runs.
ZoltBackgroundCallbackProxy BackgroundCallback;

// Passes the engine's return from a pause on to the ads; the start of a pause is ignored. The name
// differs from ZoltamoSdk, used below, in case alone.
class ZoltamoSDK final : public Component {
public:
    void OnApplicationPause(bool paused) override {
        if (!paused) Ad::OnApplicationResume();
    }
};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// strategy classes, and unique_ptr needs the complete types to destroy them.
ZoltamoMaxAdsImpl::ZoltamoMaxAdsImpl() = default;
ZoltamoMaxAdsImpl::~ZoltamoMaxAdsImpl() = default;

void ZoltamoMaxAdsImpl::Initialize(std::shared_ptr<AdSdkConfig> config) {
    // `config` must not be null, as ids are written into it at once. The object is shared, so its
    // other holders see those ids too.
    assert(config);
    ZoltLogger::Log("Init Ad");
    adSdkConfig = std::move(config);
    TakeIdsFromSettings();
    // Read once and kept, because SetExtraParameters and ChooseRewardedStrategy both go by this
    // number and have to agree on it.
    csVersion = FirebaseRemoteConfig::RewardedAdCsConfig();
    SendAdEvent(EventConst::AdInitStart);

    // Consent is set here only when the consent flow is off and the region is not under GDPR. In
    // the other cases this method leaves it unset.
    if (!ZoltamoSdk::IsApplovinConsentFlow() && !PrivacyManager::IsGDPRRegion()) {
        ZoltLogger::Log("SetConsentStatus");
        SetConsentStatus(true);
    }
    Call(&AdMediation::SetVerboseLogging, ZoltamoSdk::IsDebugMode());
    Call(&AdMediation::SetExceptionHandlerEnabled, true);
    Call(&AdMediation::SetCreativeDebuggerEnabled, ZoltamoSdk::IsDebugMode());
    // An exception in this block is reported and start-up goes on, so trouble with header bidding
    // does not keep the mediation from starting. One thrown by InitAmazon also skips the user id,
    // which comes after it.
    try {
        InitAmazon();
        const std::string userId = StatusManager::GetIDFV().value_or("");
        if (!userId.empty()) Call(&AdMediation::SetUserId, userId);
    } catch (const std::exception& error) {
        SendAdEvent("ad_init_catch");
        ZoltLogger::Log(fmt::format("ZoltAds init error : {}", error.what()));
    }
    SetExtraParameters();
    Call(&AdMediation::Initialize, std::bind_front(&ZoltamoMaxAdsImpl::OnMediationStarted, this));
}

// Replaces the ids that came with the config by those of the settings. The app-open unit and the
// interstitial and rewarded header-bidding slots are not touched and stay as the caller gave them.
void ZoltamoMaxAdsImpl::TakeIdsFromSettings() {
    const ZoltamoSettings& settings = ZoltamoSettings::Instance();
    adSdkConfig->SetAmazonAppId(settings.AndroidAmazonAppId);
    adSdkConfig->SetAmazonBannerId(settings.AndroidAmazonBannerId);
    adSdkConfig->SetInterstitialAdUnitId(settings.AndroidInterstitialAdUnitId);
    adSdkConfig->SetRewardedAdUnitId(settings.AndroidRewardedAdUnitId);
    adSdkConfig->SetBannerAdUnitId(settings.AndroidBannerAdUnitId);
    adSdkConfig->SetStoreURL(settings.AndroidStoreURL);
}

void ZoltamoMaxAdsImpl::SetConsentStatus(bool enabled) {
    Call(&AdMediation::SetHasUserConsent, enabled);
}

void ZoltamoMaxAdsImpl::InitAmazon() const {
    // Without an app id header bidding is left alone, and the rest of Initialize runs as usual.
    if (adSdkConfig->amazonAppId.empty()) return;
    Call(&HeaderBidding::Initialize, adSdkConfig->amazonAppId);
    Call(&HeaderBidding::EnableLogging, true);
    Call(&HeaderBidding::SetMraidPolicy, HeaderBidding::MraidPolicy::Custom);
    Call(&HeaderBidding::ServeMediation);
    Call(&HeaderBidding::SetMraidSupportedVersions, {"1.0", "2.0", "3.0"});
}

void ZoltamoMaxAdsImpl::SetExtraParameters() const {
    // csVersion 3 gives "INTER", while 7 or 8 gives "INTER,REWARDED". Initialize must have read
    // csVersion by now, or the initial 0 would count as a low version.
    Call(&AdMediation::SetExtraParameter, "disable_auto_retry_ad_formats",
         csVersion > LastAutoRetryVersion ? "INTER,REWARDED" : "INTER");
    const std::string uncached =
        FirebaseRemoteConfig::GetStringValue(RemoteKeys::disable_ads_cache_units, "");
    if (!uncached.empty()) Call(&AdMediation::SetExtraParameter, "disable_b2b_ad_unit_ids", uncached);
}

// `succeeded` decides only what is reported; the formats are set up either way.
void ZoltamoMaxAdsImpl::OnMediationStarted(const AdMediation::StartResult& result) {
    if (result.succeeded) SendAdEvent(EventConst::AdInitComplete);
    ZoltEventHandler::AdInitializedEvent(result.succeeded);
    const TopAdConfig topAdConfig = DeserializeTopAdConfig();
    ZoltLogger::Log("ZoltAds result  ConsentFlowUserGeography : " + result.consentFlowUserGeography);
    // Comes before the formats are set up, so that the plug-in's callbacks have a receiver when
    // the first loads go out.
    Call(&ZoltMaxAdsManager::initialize, ZoltLogger::IsVerboseLoggingEnabled(), BackgroundCallback);

    const AdSdkConfig& config = *adSdkConfig;
    if (!config.appOpenAdUnitId.empty()) {
        // Here and for the strategies below, the object is stored in its member before it is
        // started, so the ready and show calls can reach it from the start.
        appOpenAdsImpl = std::make_unique<AppOpenAds>(config.appOpenAdUnitId);
        appOpenAdsImpl->InitializeAppOpenAds();
    }
    if (!config.interstitialAdUnitId.empty()) {
        interstitialAdsImpl = ChooseInterstitialStrategy(config, topAdConfig.interstitial);
        interstitialAdsImpl->InitializeInterstitialAds();
    }
    if (IsBannerEnabled()) {
        BannerAds::InitBannerAds(config.bannerAdUnitId, config.amazonAppId, config.amazonBannerId,
                                 config.bannerPosition);
    }
    if (!config.rewardedAdUnitId.empty()) {
        rewardedAdsImpl = ChooseRewardedStrategy(config, topAdConfig.rewarded, csVersion);
        rewardedAdsImpl->InitializeRewardedAds();
    }
    EventManager::SessionStart();
    // Added last, when the formats exist. This component is what brings the engine's resume to
    // Ad::OnApplicationResume.
    SceneObject::Create("ZoltamoAds").AddComponent<ZoltamoSDK>();
}

bool ZoltamoMaxAdsImpl::IsInitialized() const {
    return Call(&AdMediation::IsInitialized);
}

bool ZoltamoMaxAdsImpl::IsRewardedAvailable() const {
    return rewardedAdsImpl && rewardedAdsImpl->IsRewardedAvailable();
}

bool ZoltamoMaxAdsImpl::ShowRewardedVideo(const std::string& placement, const RewardList& rewardList,
                                          const Dictionary& customData, RewardCallback rewardCallback) {
    return rewardedAdsImpl &&
           rewardedAdsImpl->ShowRewardedVideo(placement, rewardList, customData, std::move(rewardCallback));
}

bool ZoltamoMaxAdsImpl::IsInterstitialReady() const {
    return interstitialAdsImpl && interstitialAdsImpl->IsInterstitialReady();
}

bool ZoltamoMaxAdsImpl::ShowInterstitial(const std::string& placement, const Dictionary& customData,
                                         Action onDismissHandler, float delay) {
    // The cap is checked first and reads adSdkConfig, so Initialize must have run. When the
    // placement is capped or there is no strategy, the result is false and onDismissHandler is not
    // called, so the caller has to carry on by itself.
    if (FrequencyCap::IsCapped(*adSdkConfig, placement)) {
        ZoltLogger::Log(InterstitialStrategy::TAG, fmt::format("placement {} in capping ", placement));
        return false;
    }
    return interstitialAdsImpl &&
           interstitialAdsImpl->ShowInterstitial(placement, customData, std::move(onDismissHandler), delay);
}

bool ZoltamoMaxAdsImpl::IsAppOpenAdReady() const {
    return appOpenAdsImpl && appOpenAdsImpl->IsAppOpenAdReady();
}

bool ZoltamoMaxAdsImpl::ShowAppOpenAd(const std::string& placement, const Dictionary& customData,
                                      Action onDismissHandler) {
    // The cap is asked without a placement here, and a refusal goes through SendRefusedShow rather
    // than just to the log.
    if (FrequencyCap::IsCapped(*adSdkConfig)) {
        SendRefusedShow(AdFormat::APPOPEN, placement, AdResult::Capping);
        return false;
    }
    return appOpenAdsImpl &&
           appOpenAdsImpl->ShowAppOpenAd(placement, customData, std::move(onDismissHandler));
}

void ZoltamoMaxAdsImpl::ShowBanner() {
    BannerAds::ShowBanner();
}

void ZoltamoMaxAdsImpl::HideBanner() {
    BannerAds::HideBanner();
}

void ZoltamoMaxAdsImpl::SetBannerCustomData(const Dictionary& customData) {
    BannerAds::SetBannerCustomData(customData);
}

void ZoltamoMaxAdsImpl::RemoveBanner() {
    BannerAds::DestroyBanner();
}

bool ZoltamoMaxAdsImpl::IsBannerEnabled() const {
    // The remote switch alone is not enough, since a banner also needs its unit id.
    // OnMediationStarted uses this same test to decide whether to set the banner up.
    return FirebaseRemoteConfig::IsBannerEnabled() && !adSdkConfig->bannerAdUnitId.empty();
}

bool ZoltamoMaxAdsImpl::IsBannerLoaded() const {
    return BannerAds::IsBannerLoaded();
}

void ZoltamoMaxAdsImpl::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                                 const std::string& args1) {
    // The choice rests on the callback's name, and the match is case-sensitive. Any name without
    // "Banner" in it goes to the interstitials, so a callback for a further format would need a
    // branch of its own.
    if (function.find("Banner") != std::string::npos) {
        BannerAds::HandleBackgroundCallback(function, args, args1);
    } else {
        InterstitialAds::HandleBackgroundCallback(function, args, args1);
    }
}

}  // namespace brightmere::sdk
