// The four moments at which the lower parts of the SDK call up into the conversion rules. Advertising defines
// these functions and the linker joins the two, so the core includes nothing of sdk/ads and no listener can
// be installed too late.
#pragma once

#include <string>

namespace brightmere::sdk::ConversionHooks {

/// Remote configuration is starting; its getters still answer with their callers' defaults.
void TriggerRemoteConfigEvents();
/// Fetched values have been activated.
void OnConfigUpdated();
void ABUserProperty(const std::string& eventName, const std::string& parameterName,
                    const std::string& experimentKey, const std::string& value);
void HandleLevelSuccessEvent(int levelId);

}  // namespace brightmere::sdk::ConversionHooks
