// The ad mediation, with the local ad network as the only network that it knows.
#pragma once

#include "services/ad_mediation.h"
#include "services/local/ads/local_banner.h"

namespace brightmere::services {

// Passes ad requests on to one shared ad network and answers questions about readiness from that
// network's stock. The plain settings calls, such as consent or user id, are only recorded and
// change nothing here. Subscribers and banners are kept in this object, banners by ad unit id. The
// network and the delivery are held by reference, so both have to outlive it.
class LocalAdMediation final : public AdMediation, LocalService {
public:
    LocalAdMediation(LocalContext& context, LocalAdNetwork& network)
        : LocalService(context, "adMediation"), delivery_(context.delivery), network_(network) {}

    void SetHasUserConsent(bool hasConsent) override { Record("SetHasUserConsent", {{"value", hasConsent}}); }
    void SetVerboseLogging(bool enabled) override { Record("SetVerboseLogging", {{"value", enabled}}); }
    void SetExceptionHandlerEnabled(bool enabled) override {
        Record("SetExceptionHandlerEnabled", {{"value", enabled}});
    }
    void SetCreativeDebuggerEnabled(bool enabled) override {
        Record("SetCreativeDebuggerEnabled", {{"value", enabled}});
    }
    void SetUserId(const std::string& userId) override { Record("SetUserId", {{"value", userId}}); }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        Record("SetExtraParameter", {{"key", key}, {"value", value}});
    }

    void Initialize(std::function<void(const StartResult&)> onStarted) override;
    bool IsInitialized() const override { return isInitialized_; }
    // The answer comes from the "tablet" setting, not from the device.
    bool IsTablet() const override { return FlagSetting("tablet"); }
    void TrackEvent(const std::string& name) override { Record("TrackEvent", {{"name", name}}); }
    void ShowMediationDebugger() override { network_.ShowDebugger(); }

    // A second subscription for the same kind is added beside the first and replaces nothing.
    // Handlers of one kind keep the order in which they were added.
    void Subscribe(AdKind kind, AdHandlers handlers) override {
        subscribers_.emplace(kind, std::move(handlers));
    }
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                const Value& value) override;

    void Load(AdKind kind, const std::string& adUnitId) override;
    // This only looks: the ad stays in stock, and a load that is still open does not count.
    bool IsReady(const std::string& adUnitId) const override {
        return network_.FindReady(adUnitId) != nullptr;
    }
    void Show(AdKind kind, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    /// The house banner is opaque.
    void SetBannerBackgroundColor(const std::string& /*adUnitId*/, Color /*color*/) override {}
    void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) override;
    void ShowBanner(const std::string& adUnitId) override { SetBannerVisible(adUnitId, true); }
    void HideBanner(const std::string& adUnitId) override { SetBannerVisible(adUnitId, false); }
    void DestroyBanner(const std::string& adUnitId) override;

private:
    LocalAdNetwork::Listener Relay() const;
    void SetBannerVisible(const std::string& adUnitId, bool visible);

    Delivery& delivery_;
    LocalAdNetwork& network_;
    bool isInitialized_ = false;
    std::multimap<AdKind, AdHandlers> subscribers_;
    // A std::map does not move its elements. The banners depend on that, because each one gives
    // the network a listener bound to its own address.
    std::map<std::string, LocalBanner> banners_;
    // Declared last, so it is constructed after the members above and destroyed before them.
    Installation<AdMediation> installation_{*this};
};

}  // namespace brightmere::services
