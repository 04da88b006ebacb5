// The platform that knows whether the player must be asked before ads are requested, and asks.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brightmere::services {

class ConsentPlatform {
public:
    /// With the error's message, if there was one.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentPlatform() = default;

    virtual void RequestInfoUpdate(Completion onUpdated) = 0;
    virtual void LoadAndShowFormIfRequired(Completion onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
    virtual void Reset() = 0;
};

}  // namespace brightmere::services
