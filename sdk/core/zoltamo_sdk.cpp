/*
 * Runs the SDK's start as a chain: notifications, then analytics, whose completion leads to remote
 * configuration and then to the consent flow or straight to the caller's callback. The two flags
 * are set before the chain begins and can be read from anywhere in the SDK.
 */
#include "sdk/core/zoltamo_sdk.h"

#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/notification_manager.h"
#include "sdk/core/privacy_manager.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

namespace {

bool debugMode = false;
bool mediationAsksConsent = false;

void Log(std::string_view message) {
    ZoltLogger::Log(ZoltamoSdk::TAG, message);
}

void ContinueAfterAnalytics(bool skipsConsentFlow, const Action& completeCallback) {
    Log("Analytics Init Complete");
    // Runs only once analytics has reported back, and before any question about consent is put.
    FirebaseRemoteConfig::Initialization();
    Log("RemoteConfig Init Complete");
    if (skipsConsentFlow) {
        if (completeCallback) completeCallback();
        return;
    }
    // The callback is captured by value because the flow may finish after this function has
    // returned.
    PrivacyManager::InitializeUMPAndATTFlow([completeCallback] {
        Log("Privacy UMP and ATT Init Complete");
        if (completeCallback) completeCallback();
    });
}

}  // namespace

void ZoltamoSdk::Initialize(bool isDebugMode, Action completeCallback) {
    Initialize(isDebugMode, false, std::move(completeCallback));
}

void ZoltamoSdk::Initialize(bool isDebugMode, bool isApplovinConsentFlow, Action completeCallback) {
    // Comes first because it also sets the verbose switch, on which the log lines below depend.
    SetDebugMode(isDebugMode);
    // Set before anything starts, so that code run by the steps below already sees the right
    // answer.
    mediationAsksConsent = isApplovinConsentFlow;
    Log("SDK Initialize Start");
    NotificationManager::Initialize();
    // The bound function owns the flag and the callback, so both outlast this call.
    AnalyticsManager::Initialize(
        std::bind_front(ContinueAfterAnalytics, isApplovinConsentFlow, std::move(completeCallback)));
}

bool ZoltamoSdk::IsDebugMode() {
    return debugMode;
}

void ZoltamoSdk::SetDebugMode(bool isDebugMode) {
    debugMode = isDebugMode;
    ZoltLogger::SetVerboseLogging(isDebugMode);
}

bool ZoltamoSdk::IsApplovinConsentFlow() {
    return mediationAsksConsent;
}

void ZoltamoSdk::InitializeAppsflyer() {
    // Makes the call harmless when attribution is already running: nothing restarts and no second
    // line is logged.
    if (AttributionManager::IsInitialized()) return;
    AttributionManager::Initialize();
    Log("AppsFlyer Init Complete");
}

namespace testing {

void ResetZoltamoSdk() {
    debugMode = false;
    mediationAsksConsent = false;
}

}  // namespace testing

}  // namespace brightmere::sdk
