// Messages that the maker's servers push to the device.
#pragma once

#include <functional>
#include <string>

#include "services/value.h"

namespace brightmere::services {

struct PushMessage {
    std::string from;
    std::string to;
    TextMap data;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// The registration token may arrive more than once.
    virtual void AddTokenListener(std::function<void(const std::string& token)> listener) = 0;
    virtual void AddMessageListener(std::function<void(const PushMessage&)> listener) = 0;
    virtual void Subscribe(const std::string& topic, std::function<void(bool succeeded)> onDone) = 0;
    virtual void Unsubscribe(const std::string& topic, std::function<void(bool succeeded)> onDone) = 0;
};

}  // namespace brightmere::services
