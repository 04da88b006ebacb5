// Push messaging: it passes the registration token on to attribution, logs what arrives, and follows topics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brightmere::services {
struct PushMessage;
}

namespace brightmere::sdk {

class FirebaseMessage {
public:
    static constexpr std::string_view TAG = "FirebaseMessage";
    /// A JSON list of names, which the SDK only reads.
    static constexpr std::string_view SubscribedTopicsKey = "FCM_SubscribedTopics";

    /// The main analytics adapter calls it once its service is there.
    static void Initialize();
    static bool IsInitialized();

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const services::PushMessage& message);

    /// The outcome of these two is only logged.
    static void SubscribeTopic(const std::string& topic);
    static void UnsubscribeTopic(const std::string& topic);
    static std::vector<std::string> GetSubscribedTopics();
};

}  // namespace brightmere::sdk
