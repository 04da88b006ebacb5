// The four moments at which the lower parts of the SDK call up into the conversion rules. Advertising defines
// these functions, so nothing outside sdk/ads has to include it and nothing has to be installed in time.
#pragma once

#include <string>

namespace brightmere::sdk {
namespace ConversionHooks {

/// Remote configuration is starting; its getters still answer with their callers' defaults.
void TriggerRemoteConfigEvents();
/// Fetched values have been activated.
void OnConfigUpdated();
void ABUserProperty(const std::string& eventName, const std::string& parameterName,
                    const std::string& experimentKey, const std::string& value);
void HandleLevelSuccessEvent(int levelId);

}  // namespace ConversionHooks
}  // namespace brightmere::sdk
