// The dispatcher that every analytics event goes through. Until the main analytics service is ready, events
// and user properties wait in the preferences; from then on each call goes to every adapter.
#pragma once

#include <concepts>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "sdk/analytics/analytics_platform.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

class FacebookPlatform;

class AnalyticsManager {
public:
    static constexpr std::string_view CACHED_EVENT_KEY = "zoltamo_event_cache_key";
    static constexpr std::string_view CACHED_PROPERTY_KEY = "zoltamo_property_cache_key";

    /// `onInitializeComplete` runs after the caches have been replayed. Only the first call does anything.
    static void Initialize(Action onInitializeComplete);
    static bool IsInitialized();

    /// All adapters get this very dictionary and some change it: see `AppLogExcludeKey`.
    static void SendEvent(std::string_view eventName, Dictionary& parameters);
    /// `SendEvent("Level_End", {{"level_id", 3}, {"pass", 1}})`
    static void SendEvent(std::string_view eventName, const Dictionary& parameters);
    /// One value, sent as the parameter "param".
    static void SendEvent(std::string_view eventName, const std::convertible_to<Value> auto& param) {
        SendValueEvent(std::string(eventName), param);
    }
    static void SendEvent(std::string_view eventName, std::string_view parameterName, const Value& value);
    static void SendEvent(std::string_view eventName);

    static void UserProperty(std::string_view name, const Value& value);
    /// A cached one is replayed as a plain `UserProperty`.
    static void UserPropertyOnce(std::string_view name, const Value& value);

    /// These four are lost before the start.
    static void SetUserId(const std::string& userId);
    static void SendException(const std::exception& error);
    static void EarnVirtualCurrency(const std::string& currencyName, int amount, const std::string& type,
                                    const std::string& cart);
    static void SpendVirtualCurrency(const std::string& currencyName, int amount, const std::string& type,
                                     const std::string& cart);

    /// These two go to the conversion rules, started or not.
    static void SetABUserProperty(const std::string& eventName, const std::string& parameterName,
                                  const std::string& experimentKey, const std::string& value);
    static void LevelComplete(int levelId);

    /// For the milestones, which are safe to send while its service is still starting. Null until
    /// `Initialize`.
    static FacebookPlatform* FB();
    /// Null unless such an adapter receives calls.
    template <std::derived_from<AnalyticsPlatform> T>
    static T* GetAnalyticsPlatform() {
        for (AnalyticsPlatform* platform : Platforms()) {
            if (auto* found = dynamic_cast<T*>(platform)) return found;
        }
        return nullptr;
    }

private:
    static void SendValueEvent(const std::string& eventName, const Value& param);
    static std::span<AnalyticsPlatform* const> Platforms();
};

}  // namespace brightmere::sdk
