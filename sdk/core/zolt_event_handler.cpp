/*
 * Hands the SDK's events to whoever has subscribed, after checking the number of subscribers. Each
 * public function passes its signal and the signal's name to Raise, which asks CanInvokeEvent and
 * then either raises the signal for all subscribers or for none. Except in the privacy policy
 * flow, the result is dropped, so the caller does not learn that an event went unheard. The two
 * events that fill a dictionary use the stricter ProviderLimit.
 */
#include "sdk/core/zolt_event_handler.h"

#include <stdexcept>

#include <fmt/format.h>

#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

namespace {

/// False when the event was not raised.
template <size_t Limit = ZoltEventHandler::SubscriberLimit, class... Args>
bool Raise(std::string_view name, const Signal<Args...>& event, std::type_identity_t<Args>... args) {
    // The type_identity_t parameters leave Args to be deduced from the signal alone, so references
    // stay references and the arguments convert to the signal's types.
    if (!ZoltEventHandler::CanInvokeEvent(name, event.Count(), Limit)) return false;
    event.Raise(args...);
    return true;
}

}  // namespace

bool ZoltEventHandler::CanInvokeEvent(std::string_view eventName, size_t subscribers, size_t limit) {
    // With a limit of 15, no subscriber gives a silent false, 1 to 15 give true, and 16 go on to
    // the report below. With a limit of 1, the second subscriber already stops the event for both.
    if (subscribers <= limit) return subscribers > 0;
    const std::string message = fmt::format(
        "Event ({}) has over 1 subscribers. Please make sure you are properly un-subscribing to actions!!!",
        eventName);
    // This line shows only while verbose logging is on; the exception below is sent either way.
    ZoltLogger::LogError(message);
    // The exception is built to be reported and is not thrown, so the code that raised the event
    // carries on.
    AnalyticsManager::SendException(std::runtime_error(message));
    return false;
}

void ZoltEventHandler::TrackEvent(Text token) {
    // The text is what the log and the report show, so it must be changed along with the signal's
    // name.
    Raise("OnTrackEvent", OnTrackEvent, token);
}

void ZoltEventHandler::TrackRevenueEvent(Text token, Text currency, double value) {
    Raise("OnTrackRevenueEvent", OnTrackRevenueEvent, token, currency, value);
}

void ZoltEventHandler::AdTrackEvent(Text unitId, Text adType, double revenue, Text network, Text placement) {
    Raise("OnAdTrackEvent", OnAdTrackEvent, unitId, adType, revenue, network, placement);
}

void ZoltEventHandler::SetAdditionalData(const TextMap& data) {
    Raise("OnAdditionalDataSet", OnAdditionalDataSet, data);
}

void ZoltEventHandler::ShowRateReviewFlowEvent() {
    Raise("OnShowRateReviewFlowEvent", OnShowRateReviewFlowEvent);
}

void ZoltEventHandler::ShowAppUpgradeFlowEvent() {
    Raise("OnShowAppUpgradeFlowEvent", OnShowAppUpgradeFlowEvent);
}

void ZoltEventHandler::ShowPrivacyPolicyFlowEvent(const Action& continueAction) {
    const bool wasRaised =
        Raise("OnShowPrivacyPolicyFlowEvent", OnShowPrivacyPolicyFlowEvent, continueAction);
    // Without this the flow would stop when nobody listens or when there are too many subscribers.
    // After a successful raise the subscriber holds the action and has to run it. The action is
    // tested first because calling an empty std::function throws.
    if (!wasRaised && continueAction) continueAction();
}

void ZoltEventHandler::GetPublicParams(Dictionary& paramDict) {
    // The dictionary goes through by reference, so the subscriber writes straight into the
    // caller's. With no provider, or with two, it comes back as it was.
    Raise<ProviderLimit>("OnPublicParamsEvent", OnPublicParamsEvent, paramDict);
}

void ZoltEventHandler::DefaultRemoteConfigEvent(Dictionary& configDict) {
    Raise<ProviderLimit>("OnDefaultRemoteConfigEvent", OnDefaultRemoteConfigEvent, configDict);
}

void ZoltEventHandler::AttributionChangeEvent(const TextMap& attributionDict) {
    Raise("OnAttributionEvent", OnAttributionEvent, attributionDict);
}

void ZoltEventHandler::AppLogAbConfigEvent() {
    Raise("OnAppLogAbConfigEvent", OnAppLogAbConfigEvent);
}

void ZoltEventHandler::MessageInitializedEvent() {
    // Nothing is kept for later: whoever subscribes after this call has missed the event.
    Raise("OnMessageInitializedEvent", OnMessageInitializedEvent);
}

void ZoltEventHandler::RemoteConfigInitializedEvent() {
    Raise("OnRemoteConfigInitializedEvent", OnRemoteConfigInitializedEvent);
}

void ZoltEventHandler::RemoteConfigDataFetchedEvent(bool success) {
    // Raised for failure as well as success, so subscribers must look at the flag.
    Raise("OnRemoteConfigDataFetchedEvent", OnRemoteConfigDataFetchedEvent, success);
}

void ZoltEventHandler::RemoteConfigUpdatedEvent(const std::vector<std::string>& updatedList) {
    Raise("OnRemoteConfigUpdatedEvent", OnRemoteConfigUpdatedEvent, updatedList);
}

void ZoltEventHandler::AdInitializedEvent(bool success) {
    Raise("OnAdInitializedEvent", OnAdInitializedEvent, success);
}

void ZoltEventHandler::NotificationReceiveEvent(const NotificationData& data) {
    Raise("OnNotificationReceiveEventEvent", OnNotificationReceiveEventEvent, data);
}

void ZoltEventHandler::NotificationInitializedEvent() {
    Raise("OnNotificationInitializedEvent", OnNotificationInitializedEvent);
}

}  // namespace brightmere::sdk
