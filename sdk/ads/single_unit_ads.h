// The frame of the two formats that load one unit straight from the mediation: load, retry until it fills,
// show, and load again.
#pragma once

#include "sdk/ads/ad.h"
#include "sdk/ads/events/event_manager.h"
#include "sdk/ads/show_watch.h"

namespace brightmere::sdk {

class SingleUnitAds : public CacheAds {
protected:
    struct Traits {
        AdFormat format;
        services::AdKind kind;
        std::string_view logTag;
        /// The start of each handler's name in the log.
        std::string_view handlerPrefix;
    };

    SingleUnitAds(const Traits& traits, std::string unit, std::string slot)
        : CacheAds(std::move(unit), std::move(slot)), traits_(traits), showWatch_(traits.logTag) {}

    /// Subscribes to the mediation, and makes the first request. `handlers` brings those in which the formats
    /// differ: `loadFailed`, `revenuePaid` and `hidden`.
    void Start(services::AdHandlers handlers);
    void LoadAd();
    bool IsUnitReady() const;
    void ShowUnit(const std::string& placement, const Dictionary& customData);
    void RetryFailedLoad(const std::string& adUnitId, const AdError& error,
                         const std::string& reportedReason);
    /// Loads the next ad, and answers the caller. The answer is then forgotten, so that a close reported
    /// twice answers nobody a second time.
    void CloseShow();
    void Log(std::string_view message) const;
    std::string Describe(std::string_view event, const AdInfo& ad) const;

    Action onDismissHandler;

private:
    AdRequest Request() const { return {traits_.format, baseAdId, "2-0", requestKey}; }
    void OnLoaded(const AdInfo& ad);
    void OnDisplayed(const AdInfo& ad) const;
    void OnDisplayFailed(const AdInfo& ad, const AdError& error);

    Traits traits_;
    ShowWatch showWatch_;
    int retryAttempt = 0;
    /// Only the first load is preceded by a header bid.
    bool isFirstLoad = true;
};

}  // namespace brightmere::sdk
