// The frame of the two formats that load one unit straight from the mediation: load, retry until it fills,
// show, and load again.
#pragma once

#include "sdk/ads/ad.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/events/event_manager.h"
#include "sdk/ads/load_watch.h"
#include "sdk/ads/show_watch.h"

namespace brightmere::sdk {

struct SingleUnitShow : WatchedShow {
    Action onDismissHandler;
};

class SingleUnitAds : public CacheAds {
protected:
    using ShowHandler = std::function<void(SingleUnitShow&, const AdInfo&)>;
    /// What the formats do differently.
    struct FormatHandlers {
        /// Of the load in progress, or of one that has had no answer for too long.
        std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
        ShowHandler revenuePaid;
        ShowHandler hidden;
    };

    struct Traits {
        AdFormat format;
        services::AdKind kind;
        std::string_view logTag;
        /// The start of each handler's name in the log.
        std::string_view handlerPrefix;
    };

    SingleUnitAds(const Traits& traits, std::string unit, std::string slot)
        : CacheAds(std::move(unit), std::move(slot)),
          traits_(traits),
          showWatch_(traits.logTag, [this](SingleUnitShow& show) { Free(show); }),
          loadWatch_(traits.logTag, [this](const std::string& adUnitId, const LoadWatch::Request& /*request*/,
                                           const AdError& error) { loadFailed_(adUnitId, error); }) {}

    /// Subscribes to the mediation, and makes the first request. The show handlers hear only the callbacks
    /// of shows that the network has not ended yet.
    void Start(FormatHandlers handlers);
    void LoadAd();
    bool IsUnitReady() const;
    /// Shows the ad, whose fill was reported with `instanceId` (0 when it was not), for the caller of
    /// `onDismiss`. The show holds the screen from the start when `holdsScreen`, else from its "displayed".
    void ShowUnit(const std::string& placement, const Dictionary& customData, int64_t instanceId,
                  Action onDismiss, bool holdsScreen);
    /// Reports the failure and loads again after a back-off, unless the unit has an ad by then.
    void RetryFailedLoad(const std::string& adUnitId, const AdError& error,
                         const std::string& reportedReason);
    /// Loads the next ad, and last answers the caller; a show that has been freed already does neither again.
    void CloseShow(SingleUnitShow& show);
    /// ... and the show's later callbacks are duplicates.
    void EndShow(SingleUnitShow& show);
    void HoldScreen(const SingleUnitShow& show) { AdsImpl::AdShown.Hold({this, show.number}); }
    /// Whether the show held it.
    bool ReleaseScreen(const SingleUnitShow& show) { return AdsImpl::AdShown.Release({this, show.number}); }
    /// The newest show whose ad has appeared and holds the screen still, open or given up.
    SingleUnitShow* NewestShowUp() {
        return showWatch_.Newest([this](const SingleUnitShow& show) {
            return show.hasAppeared && AdsImpl::AdShown.IsHeldBy({this, show.number});
        });
    }
    void Log(std::string_view message) const;
    std::string Describe(std::string_view event, const AdInfo& ad) const;

private:
    AdRequest Request() const { return {traits_.format, baseAdId, "2-0", requestKey}; }
    /// A fill that comes after its load has counted as failed is still a fill; one that answers no load
    /// only makes the ad's record known.
    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const std::string& adUnitId, const AdError& error);
    void OnDisplayed(SingleUnitShow& show, const AdInfo& ad);
    void OnDisplayFailed(SingleUnitShow& show, const AdInfo& ad, const AdError& error);
    void Free(SingleUnitShow& show);

    Traits traits_;
    ShowWatch<SingleUnitShow> showWatch_;
    /// Each load of the one unit replaces the one before it, so `requestKey` is always the load's own.
    LoadWatch loadWatch_;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed_;
    int retryAttempt = 0;
    /// Only the first load is preceded by a header bid.
    bool isFirstLoad = true;
};

}  // namespace brightmere::sdk
