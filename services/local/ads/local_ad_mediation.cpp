/*
 * Plays the ad mediation on top of the local ad network. Calls are recorded under their names, and
 * loads, shows and banners are passed on with a listener made by Relay. Events come back through
 * that listener, which hands them to the subscribers of the ad's kind.
 */
#include "services/local/ads/local_ad_mediation.h"

namespace brightmere::services {
namespace {

void Tell(const AdHandlers& handlers, AdEvent event, const LocalAd& ad) {
    // Subscribers may leave handlers empty, and calling an empty std::function would throw.
    const auto call = [](const auto& handler, const auto&... arguments) {
        if (handler) handler(arguments...);
    };
    switch (event) {
        case AdEvent::Loaded: return call(handlers.loaded, ad.info);
        case AdEvent::LoadFailed: return call(handlers.loadFailed, ad.info.adUnitId, ad.error);
        case AdEvent::Displayed: return call(handlers.displayed, ad.info);
        case AdEvent::DisplayFailed: return call(handlers.displayFailed, ad.info, ad.error);
        case AdEvent::Clicked: return call(handlers.clicked, ad.info);
        case AdEvent::RevenuePaid: return call(handlers.revenuePaid, ad.info);
        case AdEvent::Reward: return call(handlers.receivedReward, ad.info);
        case AdEvent::Hidden: return call(handlers.hidden, ad.info);
    }
}

}  // namespace

void LocalAdMediation::Initialize(std::function<void(const StartResult&)> onStarted) {
    Record("Initialize");
    Answer([this, onStarted = std::move(onStarted)](bool succeeded) {
        // Set before the callback, which can then rely on IsInitialized, and set even when the
        // start has failed.
        isInitialized_ = true;
        onStarted({succeeded, TextSetting("geography", "Unknown")});
    });
}

void LocalAdMediation::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const Value& value) {
    // The value goes into the record only; no load reads it from here.
    Record("SetLocalExtraParameter", {{"unit", adUnitId}, {"key", key}, {"value", value}});
}

void LocalAdMediation::Load(AdKind kind, const std::string& adUnitId) {
    Record("Load", {{"unit", adUnitId}});
    // A unit whose ad is ready reports that ad as loaded again instead of fetching a second one.
    // The report carries a copy, as the network's own ad may be gone when it is delivered. While a
    // load is under way nothing is started, because its outcome reaches the same subscribers.
    if (const LocalAd* ready = network_.FindReady(adUnitId)) {
        After(0, [relay = Relay(), ad = *ready] { LocalAdNetwork::Report(relay, AdEvent::Loaded, ad); });
    } else if (!network_.IsLoading(adUnitId)) {
        network_.Load(kind, adUnitId, Relay());
    }
}

void LocalAdMediation::Show(AdKind kind, const std::string& adUnitId, const std::string& placement,
                            const std::string& customData) {
    Record("Show", {{"unit", adUnitId}, {"placement", placement}, {"customData", customData}});
    network_.Show(kind, adUnitId, std::nullopt, placement, Relay());
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Record("CreateBanner", {{"unit", adUnitId}});
    // A second call for the same unit keeps the existing banner, including its position.
    banners_.try_emplace(adUnitId, network_, delivery_,
                         LocalBanner::Setup{.adUnitId = adUnitId, .position = position, .listener = Relay()});
}

void LocalAdMediation::SetBannerCustomData(const std::string& adUnitId, const std::string& customData) {
    Record("SetBannerCustomData", {{"unit", adUnitId}, {"customData", customData}});
}

void LocalAdMediation::SetBannerVisible(const std::string& adUnitId, bool visible) {
    Record(visible ? "ShowBanner" : "HideBanner", {{"unit", adUnitId}});
    // A unit without a banner is recorded and otherwise ignored.
    if (const auto banner = banners_.find(adUnitId); banner != banners_.end())
        banner->second.SetVisible(visible);
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner", {{"unit", adUnitId}});
    banners_.erase(adUnitId);
}

LocalAdNetwork::Listener LocalAdMediation::Relay() const {
    // Looks up the subscribers when an event arrives, so one that subscribes after a load has
    // begun still hears its result. The listener holds `this`, so the mediation must outlive every
    // load, show and banner that was given one.
    return [this](AdEvent event, const LocalAd& ad) {
        for (const auto& [kind, handlers] : subscribers_) {
            if (kind == ad.kind) Tell(handlers, event, ad);
        }
    };
}

}  // namespace brightmere::services
