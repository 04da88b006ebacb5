// The ad mediation: it holds at most one loaded ad for each unit, and shows it when asked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "services/value.h"

namespace brightmere::services {

enum class AdKind { Interstitial, Rewarded, Banner, AppOpen };

/// "INTER", "REWARDED", "BANNER" or "APPOPEN", as in `AdInfo::adFormat`.
std::string_view ToString(AdKind kind);

struct AdInfo {
    std::string adUnitId;
    /// Tells this ad from every other ad of its unit, so that the callbacks of a show can be told from those
    /// of another; 0 when the network does not say.
    int64_t instanceId = 0;
    /// What showing it once earns, in US dollars.
    double revenue = 0;
    std::string networkName;
    /// Empty until the ad is shown.
    std::string placement;
    std::string adFormat;
    std::string waterfall;
};

enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AlreadyShowing = -23,
    NotReady = -24,
    DisplayFailed = -4205
};

std::string_view ToString(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

/// What a subscriber wants to hear of the units of one kind; any of them may be empty. A show ends with
/// either `displayFailed` or `hidden`, and its reward comes before that.
struct AdHandlers {
    using OnAd = std::function<void(const AdInfo&)>;

    OnAd loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    OnAd displayed;
    std::function<void(const AdInfo&, const AdError&)> displayFailed;
    OnAd clicked;
    OnAd revenuePaid;
    OnAd receivedReward;
    OnAd hidden;
};

enum class BannerPosition { TopCenter, Centered, BottomCenter };

class AdMediation {
public:
    struct StartResult {
        bool succeeded = false;
        std::string consentFlowUserGeography;
    };

    virtual ~AdMediation() = default;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetExceptionHandlerEnabled(bool enabled) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

    virtual void Initialize(std::function<void(const StartResult&)> onStarted) = 0;
    /// The start has ended, well or not.
    virtual bool IsInitialized() const = 0;
    virtual bool IsTablet() const = 0;
    virtual void TrackEvent(const std::string& name) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// For the rest of the run.
    virtual void Subscribe(AdKind kind, AdHandlers handlers) = 0;
    /// Goes with the unit's next load.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const Value& value) = 0;

    /// These three are for the full-screen kinds.
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(AdKind kind, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

    /// A banner loads by itself, again after a failure, and stays hidden until it is shown.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

}  // namespace brightmere::services
