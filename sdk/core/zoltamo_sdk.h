// The SDK's entry. It starts notifications, analytics, remote configuration and the consent flow, each
// after the one before it.
#pragma once

#include <string_view>

#include "sdk/core/types.h"

namespace brightmere::sdk {

class ZoltamoSdk {
public:
    static constexpr std::string_view TAG = "ZoltamoSdk";

    /// `completeCallback` runs once, in a later frame; or never, when the main analytics service or consent
    /// cannot be had, or when this is not the first call.
    static void Initialize(bool isDebugMode, Action completeCallback);
    /// With `isApplovinConsentFlow` the ad mediation asks for consent, and the SDK's own flow is left out.
    static void Initialize(bool isDebugMode, bool isApplovinConsentFlow, Action completeCallback);

    static bool IsDebugMode();
    /// Verbose logging follows it.
    static void SetDebugMode(bool isDebugMode);
    static bool IsApplovinConsentFlow();

    /// Starts attribution without waiting for the analytics services, which otherwise start it.
    static void InitializeAppsflyer();
};

}  // namespace brightmere::sdk
