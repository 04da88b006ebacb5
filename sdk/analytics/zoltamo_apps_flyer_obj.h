// The scene object that starts the attribution service and learns from it which campaign brought the install.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

class ZoltamoAppsFlyerObj final : public Component {
public:
    static constexpr std::string_view TAG = "AppsFlyer";

    static void Initialize(const std::string& devKey, const std::string& appId, bool isDebug);

    /// The first one of an installation stores the campaign and reports it.
    static void onConversionDataSuccess(const std::string& conversionData);
    static void onConversionDataFail(const std::string& error);
    static void onAppOpenAttribution(const std::string& attributionData);
    static void onAppOpenAttributionFailure(const std::string& error);

    /// "campaign", "adset" and "ad", each "null" when it is not known.
    static TextMap GetAttribution(const Dictionary& conversion);
};

}  // namespace brightmere::sdk
