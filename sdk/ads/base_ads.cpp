/*
 * Keeps the revenue history that decides which price floor to ask for next, and picks the best of
 * the loaded ads. The history is a sliding window in memory, mirrored in numbered preferences.
 * GetHistoryMaxRevenue must run before the first SetHistoryRevenue, because stored values are read
 * only while the list in memory is empty.
 */
#include "sdk/ads/base_ads.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {
namespace {

constexpr int64_t MostKeysDeleted = 100;
/// The history's size comes from remote configuration, and must not stall a frame.
constexpr int64_t MostKeysRead = 10'000;

std::string HistoryKey(AdFormat format, int64_t index) {
    return fmt::format(AdConst::HISTORY_MAX_REVENUE, ToString(format), index);
}

}  // namespace

// An empty list must not reach ranges::max, and a negative revenue counts as 0.
double MaxRevenue(const std::vector<double>& revenues) {
    return revenues.empty() ? 0 : std::max(0.0, std::ranges::max(revenues));
}

// With no history there is nothing to beat, so the request goes out as BASE whatever the caller
// asked for.
void BaseAds::LoadAd(double revenue, LoadState state) {
    const std::optional<AdConfigInfo> config = GetAdUnitId(revenue);
    if (config && !config->aid.empty()) LoadAd(*config, historyRevenueList.empty() ? LoadState::BASE : state);
}

// Walks up from the lowest floor: with floors 20, 10 and 5, an ecpm of 7 gives 10, and 25 gives
// the top floor, 20. The list must not be empty.
AdConfigInfo BaseAds::FloorAbove(double ecpm) const {
    for (const AdConfigInfo& floor : adsInfoList | std::views::reverse) {
        if (floor.ecpm > ecpm) return floor;
    }
    return adsInfoList.front();
}

// Walks down from the highest: with the same floors 7 gives 5, and 3, which reaches none, also
// gives 5. The list must not be empty.
AdConfigInfo BaseAds::FloorReachedBy(double ecpm) const {
    for (const AdConfigInfo& floor : adsInfoList) {
        if (floor.ecpm <= ecpm) return floor;
    }
    return adsInfoList.back();
}

void BaseAds::SetHistoryRevenue(AdFormat adFormat, double revenue) {
    historyRevenueList.push_back(revenue);
    const int64_t excess = std::ssize(historyRevenueList) - std::max<int64_t>(historySize, 0);
    if (excess > 0) historyRevenueList.erase(historyRevenueList.begin(), historyRevenueList.begin() + excess);
    // An excess of 1 is the usual slide, whose keys are all overwritten below. More means that the
    // size has shrunk: from 5 to 3, a sixth value gives an excess of 3, and the old higher keys
    // must go.
    if (excess > 1) {
        for (int64_t i = 0; i < MostKeysDeleted && Preferences::HasKey(HistoryKey(adFormat, i)); ++i) {
            Preferences::DeleteKey(HistoryKey(adFormat, i));
        }
    }
    for (int64_t i = 0; const double each : historyRevenueList) {
        Preferences::SetFloat(HistoryKey(adFormat, i++), static_cast<float>(each));
    }
}

double BaseAds::GetHistoryMaxRevenue(AdFormat adFormat) {
    if (historyRevenueList.empty()) {
        for (int64_t i = 0; i < std::min(historySize, MostKeysRead); ++i) {
            const std::string key = HistoryKey(adFormat, i);
            if (Preferences::HasKey(key)) historyRevenueList.push_back(Preferences::GetFloat(key));
        }
    }
    const double best = MaxRevenue(historyRevenueList);
    ZoltLogger::Log(fmt::format("max revenue : {}", best));
    return best;
}

void BaseAds::SetWinner(ZoltAdInfo* baseAd, ZoltAdInfo* topAd) {
    // The base ad wins a tie, and with both absent nobody wins.
    ZoltAdInfo* winner = !baseAd || (topAd && topAd->revenue > baseAd->revenue) ? topAd : baseAd;
    if (winner) winner->isWinner = true;
}

BaseAds::SharedAd BaseAds::BestOf(const AdList& ads) {
    const auto best = std::ranges::max_element(ads, {}, [](const SharedAd& ad) { return ad->revenue; });
    return best != ads.end() ? *best : nullptr;
}

BaseAds::SharedAd BaseAds::GetOptimalAd() const {
    // On equal revenue the first ad is chosen, so zoltAdsList goes before safeAdList.
    AdList all = zoltAdsList;
    all.insert(all.end(), safeAdList.begin(), safeAdList.end());
    return BestOf(all);
}

// Advances the counters, so call it once for each request. A WIN gives "1_0" and the TOP requests
// after it "1_1" and "1_2"; BASE gives "2_0", and a missing history or floor list "0_0".
std::string BaseAds::InitRequestType() {
    if (historyRevenueList.empty() || adsInfoList.empty()) {
        requestLayer = 0;
        requestStep = 0;
    } else if (loadState == LoadState::TOP) {
        ++requestStep;
    } else {
        requestLayer = loadState == LoadState::BASE ? 2 : 1;
        requestStep = 0;
    }
    return fmt::format("{}_{}", requestLayer, requestStep);
}

}  // namespace brightmere::sdk
