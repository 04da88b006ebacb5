// What the waterfall strategies share: units with price floors, and the revenues of recent fills, from which
// they judge which floor is worth asking for.
#pragma once

#include <memory>
#include <vector>

#include "sdk/ads/ad.h"

namespace brightmere::sdk {

/// The largest of the revenues; 0 when there is none above it.
double MaxRevenue(const std::vector<double>& revenues);

class BaseAds : public CacheAds {
protected:
    /// An ad is in several lists at once, and marked as a winner in all of them.
    using SharedAd = std::shared_ptr<ZoltAdInfo>;
    using AdList = std::vector<SharedAd>;

    BaseAds(std::string baseUnit, std::string slot, std::vector<AdConfigInfo> floors)
        : CacheAds(std::move(baseUnit), std::move(slot)), adsInfoList(std::move(floors)) {}

    /// The unit to request after a fill of `baseRevenue`, or to begin with when that is 0.
    virtual std::optional<AdConfigInfo> GetAdUnitId(double baseRevenue) = 0;
    virtual void LoadAd(const AdConfigInfo& config, LoadState state) = 0;
    /// Requests what `GetAdUnitId` names, if anything; as `BASE` while there is no history.
    void LoadAd(double revenue, LoadState state);
    AdConfigInfo BaseUnit() const { return {.aid = baseAdId}; }
    /// These two need floors. The lowest floor above `ecpm`, else the top one.
    AdConfigInfo FloorAbove(double ecpm) const;
    /// The highest floor that `ecpm` reaches, else the lowest one.
    AdConfigInfo FloorReachedBy(double ecpm) const;

    /// The history outlives the run, apart for each format.
    void SetHistoryRevenue(AdFormat adFormat, double revenue);
    double GetHistoryMaxRevenue(AdFormat adFormat);

    /// `topAd` wins only by paying more. Either may be null.
    static void SetWinner(ZoltAdInfo* baseAd, ZoltAdInfo* topAd);
    /// The first of those that pay most; null for an empty list.
    static SharedAd BestOf(const AdList& ads);
    SharedAd GetOptimalAd() const;
    /// "layer_step" for a request in `loadState`: a cycle opens a layer, and each climb is one step more.
    std::string InitRequestType();

    /// The cached ads of the floor units, and those of the default unit where it has a lane of its own.
    AdList zoltAdsList;
    AdList safeAdList;
    /// Oldest first.
    std::vector<double> historyRevenueList;
    int64_t historySize = 3;
    std::vector<AdConfigInfo> adsInfoList;
    /// Of the latest request.
    LoadState loadState = LoadState::WIN;
    std::string requestType;
    int retryAttempt = 0;
    bool isLoadingAd = false;

private:
    int requestLayer = 0;
    int requestStep = 0;
};

}  // namespace brightmere::sdk
