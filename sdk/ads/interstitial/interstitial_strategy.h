// What the back-end asks of a way of loading and showing interstitials.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/types.h"

namespace brightmere::sdk {

class InterstitialStrategy {
public:
    static constexpr std::string_view TAG = "ZoltAdsInter";

    virtual ~InterstitialStrategy() = default;

    /// Subscribes to the callbacks, and makes the first request.
    virtual void InitializeInterstitialAds() = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// True when an ad will appear after `delay` seconds; `onDismiss` then replaces an earlier show's.
    virtual bool ShowInterstitial(const std::string& placement, const Dictionary& customData,
                                  Action onDismiss, float delay) = 0;
};

}  // namespace brightmere::sdk
