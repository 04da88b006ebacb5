/*
 * Forwards each call unchanged to the static method of the same name in EventManager. The
 * declarations sit in a core header, through which a caller reaches the advertising events without
 * naming EventManager.
 */
#include "sdk/core/conversion_hooks.h"

#include "sdk/ads/events/event_manager.h"

namespace brightmere::sdk::ConversionHooks {

void TriggerRemoteConfigEvents() {
    EventManager::TriggerRemoteConfigEvents();
}

void OnConfigUpdated() {
    EventManager::OnConfigUpdated();
}

void ABUserProperty(const std::string& eventName, const std::string& parameterName,
                    const std::string& experimentKey, const std::string& value) {
    EventManager::ABUserProperty(eventName, parameterName, experimentKey, value);
}

void HandleLevelSuccessEvent(int levelId) {
    EventManager::HandleLevelSuccessEvent(levelId);
}

}  // namespace brightmere::sdk::ConversionHooks
