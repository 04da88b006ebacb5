// The ads plug-in, served by the local ad network.
#pragma once

#include "services/ads_plugin.h"
#include "services/local/ads/local_banner.h"

namespace brightmere::services {

// Holds at most one banner, while interstitials live in the shared network's stock. Banner and
// interstitial events take the same way back, through the listener that Relay makes. The network
// and the delivery are references and have to outlive this object.
class LocalAdsPlugin final : public ZoltMaxAdsManager, LocalService {
public:
    LocalAdsPlugin(LocalContext& context, LocalAdNetwork& network)
        : LocalService(context, "adsPlugin"), delivery_(context.delivery), network_(network) {}

    void initialize(bool verboseLogging, ZoltBackgroundCallback& callback) override;

    void createBanner(const std::string& adUnitId, const std::string& slotId, int32_t position,
                      const std::string& margins) override;
    void showBanner() override;
    void hideBanner() override;
    void destroyBanner() override;
    void setCustomData(const std::string& customData) override {
        Record("setCustomData", {{"customData", customData}});
    }
    void setAmazonSlotId(const std::string& id) override { Record("setAmazonSlotId", {{"id", id}}); }

    void loadInterstitialMaxAds(const std::string& adUnitId, const std::string& slotId) override;
    void destroyLoadingInterstitial(const std::string& adUnitId) override;
    // True as soon as one interstitial unit has an ad in stock, whichever unit that is.
    bool isInterstitialReady() const override { return network_.HasReady(AdKind::Interstitial); }
    void showInterstitial(const std::string& adUnitId, int64_t cacheTime, const std::string& placement,
                          const std::string& customData) override;
    void destroyInterstitial(const std::string& adUnitId, int64_t cacheTime) override;

private:
    // The listener holds a plain pointer to this object, so it must not be called after the
    // plug-in is gone.
    LocalAdNetwork::Listener Relay() const { return std::bind_front(&LocalAdsPlugin::CallBack, this); }
    void CallBack(AdEvent event, const LocalAd& ad) const;

    Delivery& delivery_;
    LocalAdNetwork& network_;
    // Null until initialize; events that arrive earlier are dropped.
    ZoltBackgroundCallback* callback_ = nullptr;
    std::optional<LocalBanner> banner_;
    Installation<ZoltMaxAdsManager> installation_{*this};
};

}  // namespace brightmere::services
