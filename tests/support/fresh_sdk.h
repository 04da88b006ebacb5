// The SDK's part of a fresh world. The SDK starts once a run, so everything it keeps goes back to how a new
// process finds it, and the signals lose the subscribers that a start added.
#pragma once

#include "sdk/core/statics_for_tests.h"
#include "sdk/core/zolt_event_handler.h"
#include "tests/support/fresh_framework.h"

namespace brightmere::testing {

inline void ClearSdkSignals() {
    using namespace sdk;
    ZoltEventHandler::OnTrackEvent.Clear();
    ZoltEventHandler::OnTrackRevenueEvent.Clear();
    ZoltEventHandler::OnAdTrackEvent.Clear();
    ZoltEventHandler::OnAdditionalDataSet.Clear();
    ZoltEventHandler::OnShowRateReviewFlowEvent.Clear();
    ZoltEventHandler::OnShowAppUpgradeFlowEvent.Clear();
    ZoltEventHandler::OnShowPrivacyPolicyFlowEvent.Clear();
    ZoltEventHandler::OnPublicParamsEvent.Clear();
    ZoltEventHandler::OnDefaultRemoteConfigEvent.Clear();
    ZoltEventHandler::OnAttributionEvent.Clear();
    ZoltEventHandler::OnAppLogAbConfigEvent.Clear();
    ZoltEventHandler::OnMessageInitializedEvent.Clear();
    ZoltEventHandler::OnRemoteConfigInitializedEvent.Clear();
    ZoltEventHandler::OnRemoteConfigDataFetchedEvent.Clear();
    ZoltEventHandler::OnRemoteConfigUpdatedEvent.Clear();
    ZoltEventHandler::OnAdInitializedEvent.Clear();
    ZoltEventHandler::OnNotificationReceiveEventEvent.Clear();
    ZoltEventHandler::OnNotificationInitializedEvent.Clear();
}

inline void ResetSdk() {
    using namespace sdk::testing;
    ResetFramework();
    ClearSdkSignals();
    ResetZoltamoSdk();
    ResetZoltamoSettings();
    ResetSessionStatus();
    ResetNotificationManager();
    ResetFirebaseMessage();
    ResetFirebaseRemoteConfig();
    ResetPrivacyManager();
    ResetRateReviewManager();
    ResetDelayedCalls();
    ResetAnalyticsManager();
    ResetAttributionManager();
    ResetAdManager();
    ResetAds();
    ResetBannerAds();
    ResetFrequencyCap();
    ResetConversionEvents();
    ResetRewardedSessions();
}

}  // namespace brightmere::testing
