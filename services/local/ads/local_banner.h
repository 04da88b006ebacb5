// A banner of the local ad network. It loads until it fills, and pays once, when it is first seen.
#pragma once

#include "services/local/ads/house_ads.h"
#include "services/local/ads/local_ad_network.h"

namespace brightmere::services {

class LocalBanner {
public:
    struct Setup {
        std::string adUnitId;
        BannerPosition position = BannerPosition::BottomCenter;
        /// In pixels.
        float topMargin = 0;
        LocalAdNetwork::Listener listener;
    };

    /// It starts hidden.
    LocalBanner(LocalAdNetwork& network, Delivery& delivery, Setup setup);
    ~LocalBanner();

    void SetVisible(bool visible);

private:
    void Load();
    void OnLoadEvent(AdEvent event, const LocalAd& ad);
    void Refresh();
    void Later(double seconds, std::function<void()> call);

    LocalAdNetwork& network_;
    Delivery& delivery_;
    Setup setup_;
    bool isWanted_ = false;
    Handle<HouseBanner> strip_;
    Scope life_;
};

}  // namespace brightmere::services
