/*
 * Links the push service to the rest of the SDK through listeners that Initialize registers.
 * Tokens go on to attribution and messages go to the log, while topic calls hand the service a
 * callback that logs its reply. The list of topics comes from the preferences and not from the
 * service, and nothing here writes it. The one piece of state is the flag that Initialize sets.
 */
#include "sdk/core/firebase_message.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "services/push_messaging.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {

using services::Call;
using services::PushMessaging;

namespace {

bool isInitialized = false;

void Log(std::string_view message) {
    ZoltLogger::Log(FirebaseMessage::TAG, message);
}

}  // namespace

void FirebaseMessage::Initialize() {
    Log("Initialize");
    Call(&PushMessaging::AddTokenListener, OnTokenReceived);
    Call(&PushMessaging::AddMessageListener, OnMessageReceived);
    // Set before the event goes out, so that a handler asking IsInitialized gets true.
    isInitialized = true;
    ZoltEventHandler::MessageInitializedEvent();
}

bool FirebaseMessage::IsInitialized() {
    return isInitialized;
}

void FirebaseMessage::OnTokenReceived(const std::string& token) {
    Log("Received a registration token");
    AttributionManager::SendNotificationToken(token);
}

void FirebaseMessage::OnMessageReceived(const services::PushMessage& message) {
    if (!message.from.empty()) Log(fmt::format("from: {} to: {}", message.from, message.to));
    if (message.data.empty()) return;
    Log("data:");
    for (const auto& [key, value] : message.data) Log(fmt::format("{}: {}", key, value));
}

void FirebaseMessage::SubscribeTopic(const std::string& topic) {
    Log("Start Subscribed to: " + topic);
    // The topic is captured by value because the reply may come after the caller's string is gone.
    Call(&PushMessaging::Subscribe, topic, [topic](bool succeeded) {
        if (succeeded) Log(fmt::format("Subscribed to: {} successfully", topic));
    });
}

void FirebaseMessage::UnsubscribeTopic(const std::string& topic) {
    Call(&PushMessaging::Unsubscribe, topic, [topic](bool succeeded) {
        Log(fmt::format("Unsubscribe to: {}, result: {}", topic, Value(succeeded).Text()));
    });
}

std::vector<std::string> FirebaseMessage::GetSubscribedTopics() {
    if (!Preferences::HasKey(SubscribedTopicsKey)) return {};
    const auto list = services::ParseJsonList(Preferences::GetString(SubscribedTopicsKey));
    // One entry of another type rejects the whole list: ["news", 5] gives no topics, not just
    // news. An empty list passes and gives an empty result.
    if (!list || !std::ranges::all_of(*list, &Value::As<std::string>)) {
        ZoltLogger::LogError(TAG, "获取主题列表失败: the stored text is not a JSON list of texts");
        return {};
    }
    // Sized first, since transform assigns to existing elements and does not append.
    std::vector<std::string> topics(list->size());
    std::ranges::transform(*list, topics.begin(), &Value::Text);
    Log(fmt::format("All Subscribed topics: {}", fmt::join(topics, ", ")));
    return topics;
}

namespace testing {

void ResetFirebaseMessage() {
    isInitialized = false;
}

}  // namespace testing

}  // namespace brightmere::sdk
