// A social network's app events, and the link that a player followed from it to install the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/value.h"

namespace brightmere::services {

struct AppLink {
    std::string targetUrl;
    std::string url;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// `onInitComplete` also runs after a failure; `IsInitialized` tells which it was.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string AppId() const = 0;
    virtual void ActivateApp() = 0;
    /// The link is empty when there was none.
    virtual void FetchDeferredAppLink(std::function<void(const AppLink&)> onFetched) = 0;

    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Dictionary& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const Dictionary& parameters) = 0;
};

}  // namespace brightmere::services
