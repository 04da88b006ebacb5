/*
 * Creates, shows, hides and destroys the game's banner, and reports its revenue. InitBannerAds
 * picks the road from remote configuration, and every later call branches on that stored choice.
 * On the plug-in's road, HandleBackgroundCallback raises a signal by the callback's name, and the
 * subscribers log it or act on it; on the other, the mediation calls its handlers directly. All
 * state sits in one file-wide record, while the game's wish to see the banner is kept in
 * AdsImpl::IsBannerShown.
 */
#include "sdk/ads/banner_ads.h"

#include <fmt/format.h>

#include "engine/base/signal.h"
#include "engine/runtime/screen.h"
#include "sdk/ads/ad.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/event_manager.h"
#include "sdk/ads/pre_bid.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/zolt_logger.h"
#include "services/ads_plugin.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {
namespace {

using services::AdKind;
using services::AdMediation;
using services::Call;
using services::ZoltMaxAdsManager;
using Text = const std::string&;

// An empty adUnitId means that InitBannerAds has not supplied a unit yet, and most calls return at
// once on it.
struct Banner {
    std::string adUnitId;
    std::string amazonAppId;
    std::string amazonSlotId;
    AdPosition bannerPosition = AdPosition::Bottom;
    /// It takes the plug-in's road.
    bool isAndroidBanner = false;
    // Set once and never taken back by the game's calls. It stops a later start, a later show, and
    // a creation that is still waiting for its bid.
    bool isDestroyed = false;
    // Set by the first load on either road. Hiding or destroying the banner, or a later failed
    // load, leaves it true.
    bool isBannerLoaded = false;
    Dictionary bannerCustomData;
};

Banner banner;

/// The plug-in's callbacks. Nothing listens to them on the mediation's road.
Signal<Text> mOnBannerAdExpandedEvent;
Signal<Text> mOnBannerAdCollapsedEvent;
Signal<Text> mOnBannerAdRevenuePaidEvent;
Signal<Text, Text> mOnBannerAdLoadFailedEvent;
Signal<Text> mOnBannerAdLoadedEvent;
Signal<Text> mOnBannerAdClickedEvent;

void Log(std::string_view message) {
    ZoltLogger::Log(BannerAds::TAG, message);
}

/// A banner's impression names no waterfall.
void ReportRevenue(const AdInfo& ad) {
    // The waterfall is cleared in a copy, because the handlers receive the ad as const.
    AdInfo reported = ad;
    reported.waterfall.clear();
    EventManager::TriggerAdLifecycleEvent(AdLifecycle::RevenuePaid, reported);
}

void OnPluginRevenue(Text json) {
    const auto ad = DeserializeAdInfo(json);
    // A text that cannot be read and an ad of the house network both end here, so neither is
    // reported as revenue.
    if (!ad || ad->networkName == HouseNetworkName) return;
    Log(fmt::format("{}, waterfall-{}", DescribeAd("OnBannerAdRevenuePaidEvent", *ad), ad->waterfall));
    ReportRevenue(*ad);
}

void OnPluginLoaded(Text json) {
    Log("OnBannerAdLoadedEvent: value-" + json);
    banner.isBannerLoaded = true;
    // The plug-in shows a banner as soon as it has one.
    if (!AdsImpl::IsBannerShown) BannerAds::HideBanner();
}

// Must run once only: a second round of subscriptions would add a second set of listeners, and so
// report the same revenue twice.
void SubscribeToPlugin() {
    mOnBannerAdRevenuePaidEvent.Subscribe(OnPluginRevenue);
    mOnBannerAdExpandedEvent.Subscribe([](Text json) { Log("OnBannerAdExpandedEvent: value-" + json); });
    mOnBannerAdCollapsedEvent.Subscribe([](Text json) { Log("OnBannerAdCollapsedEvent: value-" + json); });
    mOnBannerAdLoadFailedEvent.Subscribe([](Text adUnitId, Text errorJson) {
        Log(fmt::format("OnBannerAdLoadFailedEvent: value-{}, error-{}", adUnitId, errorJson));
    });
    mOnBannerAdLoadedEvent.Subscribe(OnPluginLoaded);
    mOnBannerAdClickedEvent.Subscribe([](Text json) { Log("OnBannerAdClickedEvent: value-" + json); });
}

services::AdHandlers MediationHandlers() {
    return {
        .loaded =
            [](const AdInfo& ad) {
                Log("OnBannerAdLoadedEvent " + ad.networkName);
                banner.isBannerLoaded = true;
            },
        .loadFailed =
            [](const std::string&, const AdError& error) {
                Log(fmt::format("OnBannerAdLoadFailedEvent : {} - {}", ToString(error.code), error.message));
            },
        .clicked = [](const AdInfo&) { Log("OnBannerAdClickedEvent"); },
        .revenuePaid =
            [](const AdInfo& ad) {
                Log(fmt::format("OnAdRevenuePaidEvent {} {}", ad.networkName, ad.adFormat));
                // The same exclusion of house ads as on the plug-in's road; keep the two in step.
                if (ad.networkName != HouseNetworkName) ReportRevenue(ad);
            },
    };
}

// The bid must ask for the size that the device will show: 728 by 90 on a tablet, 320 by 50 on
// anything else.
services::BidRequest BannerBid() {
    if (Call(&AdMediation::IsTablet)) return {AdKind::Banner, banner.amazonSlotId, 728, 90};
    return {AdKind::Banner, banner.amazonSlotId, 320, 50};
}

}  // namespace

void BannerAds::InitBannerAds(const std::string& adUnitId, const std::string& amazonAppId,
                              const std::string& amazonSlotId, AdPosition bannerPosition) {
    banner.adUnitId = adUnitId;
    banner.amazonAppId = amazonAppId;
    banner.amazonSlotId = amazonSlotId;
    banner.bannerPosition = bannerPosition;
    // Without a value in remote configuration the banner goes through the mediation. The flag is
    // set before anything is created, since showing and hiding depend on it.
    banner.isAndroidBanner = FirebaseRemoteConfig::GetBoolValue(RemoteKeys::banner_logic_config, false);
    // DestroyBanner may have been called before the start; then the settings are stored but no
    // banner is created.
    if (banner.isDestroyed) return;
    if (banner.isAndroidBanner) {
        InitZoltBanner();
    } else {
        InitializeBannerAds();
    }
}

void BannerAds::InitZoltBanner() {
    // The listeners come before createBanner, so that no callback of the new banner is missed.
    SubscribeToPlugin();
    // The enum's numbers are the plug-in's own, so the position goes over as a plain cast.
    Call(&ZoltMaxAdsManager::createBanner, banner.adUnitId, banner.amazonSlotId,
         static_cast<int32_t>(banner.bannerPosition), GetSafeMargins());
    // A ShowBanner from before the start did nothing for want of a unit, so the remembered wish is
    // carried out now.
    if (AdsImpl::IsBannerShown) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

// A bid needs both Amazon identifiers and header bidding that has started. If either is lacking,
// the banner is created at once without a bid; otherwise creation waits for the answer.
void BannerAds::InitializeBannerAds() {
    if (banner.amazonAppId.empty() || banner.amazonSlotId.empty()) {
        InitializeMaxBannerAds();
        return;
    }
    if (!Call(&services::HeaderBidding::IsInitialized)) {
        Log("Header bidding has not started");
        InitializeMaxBannerAds();
        return;
    }
    // Despite its name, the method takes the application's id.
    Call(&ZoltMaxAdsManager::setAmazonSlotId, banner.amazonAppId);
    RequestBid(TAG, BannerBid(), [](const services::BidAnswer& answer) {
        // The answer can come after DestroyBanner, and must not bring the banner back.
        if (banner.isDestroyed) return;
        // The bid is attached before the banner is created, so that it is in place from the start.
        AttachBid(banner.adUnitId, answer);
        InitializeMaxBannerAds();
    });
}

void BannerAds::InitializeMaxBannerAds() {
    Call(&AdMediation::Subscribe, AdKind::Banner, MediationHandlers());
    Call(&AdMediation::CreateBanner, banner.adUnitId, retrieveBannerPosition(banner.bannerPosition));
    // Zero alpha leaves the area behind the banner transparent.
    Call(&AdMediation::SetBannerBackgroundColor, banner.adUnitId, Color{0, 0, 0, 0});
}

void BannerAds::ShowBanner() {
    if (banner.isDestroyed || banner.adUnitId.empty()) return;
    // Sends the stored data through FillCustomData again, so that each show carries a fresh
    // filling.
    SetBannerCustomData(banner.bannerCustomData);
    if (banner.isAndroidBanner) {
        Call(&ZoltMaxAdsManager::showBanner);
    } else {
        Call(&AdMediation::ShowBanner, banner.adUnitId);
    }
}

void BannerAds::HideBanner() {
    if (banner.adUnitId.empty()) return;
    if (banner.isAndroidBanner) {
        Call(&ZoltMaxAdsManager::hideBanner);
    } else {
        Call(&AdMediation::HideBanner, banner.adUnitId);
    }
}

void BannerAds::DestroyBanner() {
    // Set ahead of the check for a unit, so that a call before the start still counts.
    banner.isDestroyed = true;
    if (banner.adUnitId.empty()) return;
    if (banner.isAndroidBanner) {
        Call(&ZoltMaxAdsManager::destroyBanner);
    } else if (Call(&AdMediation::IsInitialized)) {
        Call(&AdMediation::DestroyBanner, banner.adUnitId);
    }
}

void BannerAds::SetBannerCustomData(const Dictionary& customData) {
    if (banner.adUnitId.empty()) return;
    // When ShowBanner calls, customData is this same field; the right side is worked out before
    // the field is overwritten. What is kept is the filled data, not the caller's.
    banner.bannerCustomData = EventManager::FillCustomData(customData);
    const std::string json = services::ToJson(banner.bannerCustomData);
    if (banner.isAndroidBanner) {
        Call(&ZoltMaxAdsManager::setCustomData, json);
    } else {
        Call(&AdMediation::SetBannerCustomData, banner.adUnitId, json);
    }
}

bool BannerAds::IsBannerLoaded() {
    return banner.isBannerLoaded;
}

// Each name raises at most its own signal, and an unknown name does nothing. Only a failed load
// uses args1, for the error; its args is the unit's id and not an ad's JSON.
void BannerAds::HandleBackgroundCallback(const std::string& function, const std::string& args,
                                         const std::string& args1) {
    using namespace services::PluginCallback;
    if (function == BannerLoaded) mOnBannerAdLoadedEvent.Raise(args);
    if (function == BannerLoadFailed) mOnBannerAdLoadFailedEvent.Raise(args, args1);
    if (function == BannerRevenuePaid) mOnBannerAdRevenuePaidEvent.Raise(args);
    if (function == BannerClicked) mOnBannerAdClickedEvent.Raise(args);
    if (function == BannerExpanded) mOnBannerAdExpandedEvent.Raise(args);
    if (function == BannerCollapsed) mOnBannerAdCollapsedEvent.Raise(args);
}

std::string BannerAds::GetSafeMargins() {
    return fmt::format("0,{},0,0", banner.bannerPosition == AdPosition::Top
                                       ? static_cast<int>(Screen::SafeArea().min.y)
                                       : 0);
}

services::BannerPosition BannerAds::retrieveBannerPosition(AdPosition position) {
    using enum services::BannerPosition;
    if (position == AdPosition::Top) return TopCenter;
    return position == AdPosition::Bottom ? BottomCenter : Centered;
}

namespace testing {

// Clears the subscriptions along with the state, or the next start would listen twice.
void ResetBannerAds() {
    banner = {};
    for (auto* signal : {&mOnBannerAdExpandedEvent, &mOnBannerAdCollapsedEvent, &mOnBannerAdRevenuePaidEvent,
                         &mOnBannerAdLoadedEvent, &mOnBannerAdClickedEvent})
        signal->Clear();
    // Cleared apart because it carries two texts, and so has another type than the signals in the
    // list.
    mOnBannerAdLoadFailedEvent.Clear();
}

}  // namespace testing

}  // namespace brightmere::sdk
