// The one ad network behind the mediation and the ads plug-in. It loads ads as the scenario says, keeps them
// in stock, and shows them as house cards.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "services/local/ads/ad_plan.h"
#include "services/local/local_service.h"

namespace brightmere::services {

struct LocalAd {
    AdKind kind = AdKind::Interstitial;
    AdInfo info;
    /// In Unix milliseconds; no two ads have the same.
    int64_t cacheTime = 0;
    AdPlan plan;
    /// After a failure.
    AdError error;
};

class LocalAdNetwork final : LocalService {
public:
    using Listener = std::function<void(AdEvent, const LocalAd&)>;

    explicit LocalAdNetwork(LocalContext& context) : LocalService(context, "ads") {}

    /// Tells `listener`, unless the ad's plan loses that event.
    static void Report(const Listener& listener, AdEvent event, const LocalAd& ad);

    /// Each call is a load of its own.
    void Load(AdKind kind, const std::string& adUnitId, Listener listener);
    /// They are never answered.
    void CancelLoads(const std::string& adUnitId);
    bool IsLoading(const std::string& adUnitId) const;

    /// The oldest of the unit's ads in stock, if any.
    const LocalAd* FindReady(const std::string& adUnitId) const;
    bool HasReady(AdKind kind) const;
    /// Out of the stock: the ad with that cache time, or without one the oldest.
    std::optional<LocalAd> Take(const std::string& adUnitId, std::optional<int64_t> cacheTime = std::nullopt);

    /// Reports `DisplayFailed`, or else `Displayed`, `RevenuePaid`, perhaps `Reward`, and `Hidden` just
    /// before the application resumes.
    void Show(AdKind kind, const std::string& adUnitId, std::optional<int64_t> cacheTime,
              const std::string& placement, Listener listener);
    /// Reports `Displayed` and `RevenuePaid` for an ad that has come on screen.
    void CountImpression(const LocalAd& ad, const Listener& listener);
    void ShowDebugger();

private:
    struct Unit {
        AdKind kind = AdKind::Interstitial;
        std::vector<LocalAd> stock;
        size_t loads = 0;
        /// The loads before this one were cancelled, if they were still open.
        size_t firstLiveLoad = 0;
        int openLoads = 0;
        int failures = 0;
        int shows = 0;
    };

    void FinishLoad(LocalAd ad, const Listener& listener);
    void Display(LocalAd ad, const Listener& listener);
    void Close(const LocalAd& ad, const Listener& listener) const;
    std::string DescribeUnits() const;

    std::map<std::string, Unit> units_;
    int64_t lastCacheTime_ = 0;
};

}  // namespace brightmere::services
