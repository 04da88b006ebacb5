#include "services/local/ads/ad_plan.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "services/local/scenario.h"
#include "services/value_text.h"

namespace brightmere::services {
namespace {

constexpr double FullScreenRevenue = 0.002;
constexpr double BannerRevenue = 0.0001;
constexpr double LoadSeconds = 0.3;

Value ValueForLoad(const Value& setting, size_t loadNumber) {
    const auto* list = setting.As<ValueList>();
    if (!list) return setting;
    return list->empty() ? Value() : (*list)[std::min(loadNumber, list->size() - 1)];
}

bool Names(std::string_view events, AdEvent event) {
    return std::ranges::any_of(std::views::split(events, ','), [&](auto name) {
        return Trim({name.begin(), name.end()}) == ToString(event);
    });
}

}  // namespace

std::string_view ToString(AdEvent event) {
    constexpr std::array EventNames{"loaded",  "loadFailed",  "displayed", "displayFailed",
                                    "clicked", "revenuePaid", "reward",    "hidden"};
    return EventNames.at(static_cast<size_t>(event));
}

AdPlan AdPlan::Of(const Dictionary& units, AdKind kind, const std::string& adUnitId, size_t loadNumber) {
    const std::string section = "ads.units." + adUnitId;
    Scenario settings;
    for (const Value* source : {&units.Get("*"), &units.Get(adUnitId)}) {
        for (const auto& [key, setting] : source->Members())
            settings.Set(section, key, ValueForLoad(setting, loadNumber));
    }
    return {
        .fills = settings.Flag(section, "fill", true),
        .revenue =
            settings.Number(section, "revenue", kind == AdKind::Banner ? BannerRevenue : FullScreenRevenue),
        .network = settings.Text(section, "network", "LocalAds"),
        .loadSeconds = settings.Number(section, "delay", LoadSeconds),
        .isCached = settings.Flag(section, "cached", true),
        .failsToDisplay = settings.Flag(section, "failDisplay"),
        .displaySeconds = settings.Number(section, "displayDelay"),
        .hiddenSeconds = settings.Number(section, "hiddenDelay"),
        .lost = settings.Text(section, "lose"),
        .garbled = settings.Text(section, "garble"),
    };
}

bool AdPlan::Loses(AdEvent event) const {
    return Names(lost, event);
}

bool AdPlan::Garbles(AdEvent event) const {
    return Names(garbled, event);
}

}  // namespace brightmere::services
