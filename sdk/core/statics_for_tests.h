// Brings back the first state of what the SDK keeps in statics, which have no other way back: the SDK starts
// once a run. Test support calls these between tests that share a process; the game never does, and nothing
// else should.
#pragma once

namespace brightmere::sdk::testing {

void ResetZoltamoSdk();
void ResetZoltamoSettings();
void ResetSessionStatus();
void ResetNotificationManager();
void ResetFirebaseMessage();
void ResetFirebaseRemoteConfig();
/// Also the tracking authorisation's waiting handler.
void ResetPrivacyManager();
void ResetRateReviewManager();
void ResetDelayedCalls();
/// Also the adapters of the analytics services, and the events and properties kept before the start.
void ResetAnalyticsManager();
void ResetAttributionManager();
void ResetAdManager();
/// The resume signal, the interstitials' signals and the shown flags that every format shares.
void ResetAds();
void ResetBannerAds();
void ResetFrequencyCap();
void ResetConversionEvents();
void ResetRewardedSessions();

}  // namespace brightmere::sdk::testing
