#include "sdk/core/conversion_hooks.h"

namespace brightmere::sdk::ConversionHooks {

// Each of these is to call the operation of the same name in `EventManager`.

void TriggerRemoteConfigEvents() {}

void OnConfigUpdated() {}

void ABUserProperty(const std::string& /*eventName*/, const std::string& /*parameterName*/,
                    const std::string& /*experimentKey*/, const std::string& /*value*/) {}

void HandleLevelSuccessEvent(int /*levelId*/) {}

}  // namespace brightmere::sdk::ConversionHooks
