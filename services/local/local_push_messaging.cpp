/*
 * Plays push registration, one scenario message and topic calls. Nothing is stored in the object:
 * each listener lives only in the closure that will call it.
 */
#include "services/local/local_push_messaging.h"

namespace brightmere::services {

void LocalPushMessaging::AddTokenListener(std::function<void(const std::string&)> listener) {
    Record("Register");
    Answer([this, listener = std::move(listener)](bool succeeded) {
        // The scenario's token comes first, with a kept id as the fallback. On failure the
        // listener is not called at all.
        if (succeeded) listener(TextSetting("token", Store().KeptId("pushMessaging.registration")));
    });
}

void LocalPushMessaging::AddMessageListener(std::function<void(const PushMessage&)> listener) {
    const Dictionary given = ObjectSetting("message");
    // With no message given, the listener is dropped; otherwise it gets that message once.
    if (given.empty()) return;
    PushMessage message{.from = given.Get("from").Text(), .to = given.Get("to").Text()};
    for (const auto& [key, value] : given.Get("data").Members()) message.data[key] = value.Text();
    Notify([listener = std::move(listener), message] { listener(message); });
}

void LocalPushMessaging::Subscribe(const std::string& topic, std::function<void(bool)> onDone) {
    Record("Subscribe", {{"topic", topic}});
    // Passes onDone straight on, so it receives the success flag itself.
    Answer(std::move(onDone));
}

void LocalPushMessaging::Unsubscribe(const std::string& topic, std::function<void(bool)> onDone) {
    Record("Unsubscribe", {{"topic", topic}});
    Answer(std::move(onDone));
}

}  // namespace brightmere::services
