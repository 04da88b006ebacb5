/*
 * Turns the scenario's settings for an ad unit into the plan of one load. The settings under "*"
 * and then the unit's own are gathered in one section of a temporary Scenario, which is read back
 * with a default for each missing key. The default revenue of a full-screen ad depends on the
 * floor in the remote configuration, and the event lists stay text until they are queried.
 */
#include "services/local/ads/ad_plan.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/base/ascii.h"
#include "services/local/scenario.h"
#include "services/registry.h"
#include "services/remote_config.h"
#include "services/value_text.h"

namespace brightmere::services {
namespace {

constexpr double FullScreenRevenue = 0.002;
constexpr double BannerRevenue = 0.0001;
constexpr double MarginOverFloor = 1.05;
constexpr double LoadSeconds = 0.3;

// With the list [a, b], load 0 gets a, and loads 1 and 5 both get b. An empty list is tested first
// because size() - 1 would wrap around; it gives an empty value.
Value ValueForLoad(const Value& setting, size_t loadNumber) {
    const auto* list = setting.As<ValueList>();
    if (!list) return setting;
    return list->empty() ? Value() : (*list)[std::min(loadNumber, list->size() - 1)];
}

/// A real network knows the floors of its units. This one looks them up where the game does.
double FloorOf(const std::string& adUnitId) {
    // Maps each ad format to a list of units. A text that does not parse, a unit that is not
    // listed and a floor that is not a number all end as 0.
    const auto config = ParseJsonObject(Call(&RemoteConfig::GetValue, "ads_config_info"));
    for (const auto& [format, units] : config.value_or(Dictionary())) {
        if (!units.As<ValueList>()) continue;
        for (const Value& unit : *units.As<ValueList>()) {
            if (unit.Member("aid").Text() == adUnitId)
                return ParseNumber<double>(unit.Member("ecpm").Text()).value_or(0);
        }
    }
    return 0;
}

/// A waterfall would ask forever for a unit that pays less than its floor.
double UsualRevenue(AdKind kind, const std::string& adUnitId) {
    if (kind == AdKind::Banner) return BannerRevenue;
    // The floor is per thousand shows and the revenue per show: a floor of 10 gives 10 / 1000 *
    // 1.05 = 0.0105, while a floor of 1 gives 0.00105 and so yields to 0.002.
    return std::max(FullScreenRevenue, FloorOf(adUnitId) / 1000 * MarginOverFloor);
}

bool Names(std::string_view events, AdEvent event) {
    return std::ranges::any_of(std::views::split(events, ','), [&](auto name) {
        // Spaces around a name are ignored, but the name itself must match exactly.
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
    // The order matters: the unit's own settings come second and replace those under "*" key by
    // key.
    for (const Value* source : {&units.Get("*"), &units.Get(adUnitId)}) {
        for (const auto& [key, setting] : source->Members())
            settings.Set(section, key, ValueForLoad(setting, loadNumber));
    }
    return {
        .fills = settings.Flag(section, "fill", true),
        .revenue = settings.Number(section, "revenue", UsualRevenue(kind, adUnitId)),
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
