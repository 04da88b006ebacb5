// Push messaging, as a writer of the journal. The scenario may supply the token and one message.
#pragma once

#include "services/local/local_service.h"
#include "services/push_messaging.h"

namespace brightmere::services {

class LocalPushMessaging final : public PushMessaging, LocalService {
public:
    explicit LocalPushMessaging(LocalContext& context) : LocalService(context, "pushMessaging") {}

    void AddTokenListener(std::function<void(const std::string&)> listener) override;
    void AddMessageListener(std::function<void(const PushMessage&)> listener) override;
    void Subscribe(const std::string& topic, std::function<void(bool)> onDone) override;
    void Unsubscribe(const std::string& topic, std::function<void(bool)> onDone) override;

private:
    Installation<PushMessaging> installation_{*this};
};

}  // namespace brightmere::services
