// The SDK's events, through which it reaches the game without knowing it. Subscribe to the `On...` signals
// and raise them only through the functions, which refuse an event that has leaked subscribers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "sdk/core/notification_data.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

class ZoltEventHandler {
public:
    using Text = const std::string&;

    static constexpr size_t SubscriberLimit = 15;
    /// For the two events that ask a subscriber to fill a dictionary.
    static constexpr size_t ProviderLimit = 1;

    static inline Signal<Text> OnTrackEvent;
    static inline Signal<Text, Text, double> OnTrackRevenueEvent;
    static inline Signal<Text, Text, double, Text, Text> OnAdTrackEvent;
    static inline Signal<const TextMap&> OnAdditionalDataSet;
    static inline Signal<> OnShowRateReviewFlowEvent;
    static inline Signal<> OnShowAppUpgradeFlowEvent;
    static inline Signal<const Action&> OnShowPrivacyPolicyFlowEvent;
    static inline Signal<Dictionary&> OnPublicParamsEvent;
    static inline Signal<Dictionary&> OnDefaultRemoteConfigEvent;
    static inline Signal<const TextMap&> OnAttributionEvent;
    static inline Signal<> OnAppLogAbConfigEvent;
    static inline Signal<> OnMessageInitializedEvent;
    static inline Signal<> OnRemoteConfigInitializedEvent;
    static inline Signal<bool> OnRemoteConfigDataFetchedEvent;
    static inline Signal<const std::vector<std::string>&> OnRemoteConfigUpdatedEvent;
    static inline Signal<bool> OnAdInitializedEvent;
    static inline Signal<const NotificationData&> OnNotificationReceiveEventEvent;
    static inline Signal<> OnNotificationInitializedEvent;

    static void TrackEvent(Text token);
    static void TrackRevenueEvent(Text token, Text currency, double value);
    static void AdTrackEvent(Text unitId, Text adType, double revenue, Text network, Text placement);
    static void SetAdditionalData(const TextMap& data);
    static void ShowRateReviewFlowEvent();
    static void ShowAppUpgradeFlowEvent();
    /// Runs `continueAction` itself when the event cannot be raised.
    static void ShowPrivacyPolicyFlowEvent(const Action& continueAction);
    static void GetPublicParams(Dictionary& paramDict);
    static void DefaultRemoteConfigEvent(Dictionary& configDict);
    static void AttributionChangeEvent(const TextMap& attributionDict);
    static void AppLogAbConfigEvent();
    static void MessageInitializedEvent();
    static void RemoteConfigInitializedEvent();
    static void RemoteConfigDataFetchedEvent(bool success);
    static void RemoteConfigUpdatedEvent(const std::vector<std::string>& updatedList);
    static void AdInitializedEvent(bool success);
    static void NotificationReceiveEvent(const NotificationData& data);
    static void NotificationInitializedEvent();

    /// True for 1 to `limit` subscribers. More are logged and reported as an exception.
    static bool CanInvokeEvent(std::string_view eventName, size_t subscribers, size_t limit);
};

}  // namespace brightmere::sdk
