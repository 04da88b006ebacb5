/*
 * Serves the plug-in's interface by recording each call and passing the work to the ad network or
 * to the single banner. Events come back through CallBack, which picks a callback name from the
 * ad's kind and the event, and sends the details as JSON text. The cache time in that JSON is what
 * the caller hands back to show or destroy a particular interstitial. Nothing is sent before
 * initialize has supplied the callback object.
 */
#include "services/local/ads/local_ads_plugin.h"

#include <cmath>

#include "services/value_text.h"

namespace brightmere::services {
namespace {

/// Empty for an event that the plug-in does not report.
std::string_view CallbackName(AdKind kind, AdEvent event) {
    using namespace PluginCallback;
    // Kinds other than Banner share the interstitial names.
    const bool isBanner = kind == AdKind::Banner;
    switch (event) {
        case AdEvent::Loaded: return isBanner ? BannerLoaded : InterstitialLoaded;
        case AdEvent::LoadFailed: return isBanner ? BannerLoadFailed : InterstitialLoadFailed;
        case AdEvent::Displayed: return isBanner ? BannerDisplayed : InterstitialDisplayed;
        case AdEvent::DisplayFailed: return isBanner ? BannerDisplayFailed : InterstitialDisplayFailed;
        case AdEvent::Clicked: return isBanner ? BannerClicked : InterstitialClicked;
        case AdEvent::RevenuePaid: return isBanner ? BannerRevenuePaid : InterstitialRevenuePaid;
        case AdEvent::Hidden: return isBanner ? BannerHidden : InterstitialHidden;
        case AdEvent::Reward: break;
    }
    return {};
}

std::string AdJson(const LocalAd& ad) {
    const AdInfo& info = ad.info;
    return ToJson(Dictionary{{"adUnitId", info.adUnitId},
                             {"revenue", info.revenue},
                             {"networkName", info.networkName},
                             {"placement", info.placement},
                             {"adFormat", info.adFormat},
                             {"waterfall", info.waterfall},
                             {"cacheTime", ad.cacheTime},
                             {"networkPlacement", "house"},
                             {"isCached", ad.plan.isCached}});
}

std::string ErrorJson(const LocalAd& ad) {
    // The latency is the planned load time, not a measured one: 0.25 seconds become 250.
    return ToJson(Dictionary{{"code", static_cast<int32_t>(ad.error.code)},
                             {"message", ad.error.message},
                             {"mediatedNetworkErrorCode", 0},
                             {"mediatedNetworkErrorMessage", ""},
                             {"latencyMillis", std::llround(ad.plan.loadSeconds * 1000)},
                             {"waterfall", ad.info.waterfall}});
}

BannerPosition PositionOf(int32_t number) {
    if (number == 0) return BannerPosition::TopCenter;
    return number == 1 ? BannerPosition::BottomCenter : BannerPosition::Centered;
}

// Reads the second of the comma-separated numbers: "0,50,0,0" is cut to "50,0,0" and gives 50.
// Without a comma, find returns npos and adding 1 wraps to 0, so nothing is cut and the whole text
// is read. Text that is not a number gives 0.
float TopMarginOf(std::string_view margins) {
    margins.remove_prefix(margins.find(',') + 1);
    return ParseNumber<float>(margins.substr(0, margins.find(','))).value_or(0);
}

}  // namespace

void LocalAdsPlugin::initialize(bool verboseLogging, ZoltBackgroundCallback& callback) {
    Record("initialize", {{"verboseLogging", verboseLogging}});
    // Only the address is kept, so the callback object has to outlive its use here.
    callback_ = &callback;
}

void LocalAdsPlugin::createBanner(const std::string& adUnitId, const std::string& slotId, int32_t position,
                                  const std::string& margins) {
    Record("createBanner",
           {{"unit", adUnitId}, {"slot", slotId}, {"position", position}, {"margins", margins}});
    // A banner that already exists is destroyed before the new one is built. The order matters
    // when both use the same unit: the old banner cancels the unit's open loads, and only then
    // does the new one start its own.
    banner_.emplace(network_, delivery_,
                    LocalBanner::Setup{adUnitId, PositionOf(position), TopMarginOf(margins), Relay()});
    // The constructor has only started a load. This marks the banner as wanted, so that it opens
    // once an ad is in stock.
    banner_->SetVisible(true);
}

void LocalAdsPlugin::showBanner() {
    Record("showBanner");
    if (banner_) banner_->SetVisible(true);
}

void LocalAdsPlugin::hideBanner() {
    Record("hideBanner");
    if (banner_) banner_->SetVisible(false);
}

void LocalAdsPlugin::destroyBanner() {
    Record("destroyBanner");
    // Destroying the banner also cancels its open loads and removes its strip from the scene.
    banner_.reset();
}

void LocalAdsPlugin::loadInterstitialMaxAds(const std::string& adUnitId, const std::string& slotId) {
    Record("loadInterstitialMaxAds", {{"unit", adUnitId}, {"slot", slotId}});
    network_.Load(AdKind::Interstitial, adUnitId, Relay());
}

void LocalAdsPlugin::destroyLoadingInterstitial(const std::string& adUnitId) {
    Record("destroyLoadingInterstitial", {{"unit", adUnitId}});
    network_.CancelLoads(adUnitId);
}

void LocalAdsPlugin::showInterstitial(const std::string& adUnitId, int64_t cacheTime,
                                      const std::string& placement, const std::string& customData) {
    Record("showInterstitial", {{"unit", adUnitId}, {"placement", placement}, {"customData", customData}});
    network_.Show(AdKind::Interstitial, adUnitId, cacheTime, placement, Relay());
}

void LocalAdsPlugin::destroyInterstitial(const std::string& adUnitId, int64_t cacheTime) {
    Record("destroyInterstitial", {{"unit", adUnitId}});
    // The returned ad is dropped, which discards it. If the unit has no ad with that cache time,
    // nothing happens.
    network_.Take(adUnitId, cacheTime);
}

void LocalAdsPlugin::CallBack(AdEvent event, const LocalAd& ad) const {
    const std::string function(CallbackName(ad.kind, event));
    // The name is empty for Reward, which therefore ends here.
    if (!callback_ || function.empty()) return;
    const auto text = [&](const std::string& json) {
        // Keeps the first half of the text, for instance 60 of 120 characters. An object cut off
        // like this has no closing brace, so it cannot be parsed as JSON.
        return ad.plan.Garbles(event) ? json.substr(0, json.size() / 2) : json;
    };
    // A failed load is identified by its bare unit id, which is never garbled; a failed display
    // sends the ad's JSON and the error's JSON.
    if (event == AdEvent::LoadFailed) {
        callback_->onEvent(function, ad.info.adUnitId, text(ErrorJson(ad)));
    } else if (event == AdEvent::DisplayFailed) {
        callback_->onEvent(function, text(AdJson(ad)), text(ErrorJson(ad)));
    } else {
        callback_->onEvent(function, text(AdJson(ad)));
    }
}

}  // namespace brightmere::services
