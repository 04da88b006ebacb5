// What the scenario has in store for one load of one ad unit. docs/ads.md lists the settings.
#pragma once

#include <string>
#include <string_view>

#include "services/ad_mediation.h"
#include "services/value.h"

namespace brightmere::services {

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, Reward, Hidden };

/// As the scenario names it: "loaded", "loadFailed", ...
std::string_view ToString(AdEvent event);

struct AdPlan {
    /// `units` holds the settings of each unit, over those under "*". A setting that is a list gives one
    /// value to each load, counted from 0, and its last value to all later ones.
    static AdPlan Of(const Dictionary& units, AdKind kind, const std::string& adUnitId, size_t loadNumber);

    bool Loses(AdEvent event) const;
    bool Garbles(AdEvent event) const;

    bool fills = true;
    double revenue = 0;
    std::string network;
    double loadSeconds = 0;
    bool isCached = true;
    bool failsToDisplay = false;
    /// From the show call to the card.
    double displaySeconds = 0;
    /// From the resume to the hidden callback; at 0 the callback comes first.
    double hiddenSeconds = 0;
    /// Names of events, with commas between them.
    std::string lost;
    std::string garbled;
};

}  // namespace brightmere::services
