// The adapter of the main analytics service, whose start also starts crash reporting and push messaging.
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/analytics_platform.h"
#include "services/main_analytics.h"

namespace brightmere::sdk {

/// Everything but `Init` and `UserPropertyOnce` does nothing until the service has started.
class FirebasePlatform final : public AnalyticsPlatform {
public:
    /// The completion never runs when the service's dependencies are not available.
    void Init(Action onComplete) override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(const std::string& eventName, const Value& param) override;
    /// Removes the exclusion key from `parameters`, and counts the event.
    void SendEvent(const std::string& eventName, Dictionary& parameters) override;
    void UserProperty(const std::string& name, const Value& value) override;
    /// Skips a value that `UserProperty` has set before.
    void UserPropertyOnce(const std::string& name, const Value& value) override;
    void SendException(const std::exception& error) override;

private:
    bool IsReady() const { return isInit && dependencyStatus == services::DependencyStatus::Available; }
    void InitializeFirebase();
    static std::vector<services::EventParameter> GetParams(const std::string& eventName,
                                                           Dictionary& parameters);

    Action onInitializeComplete;
    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
    bool isInit = false;
};

}  // namespace brightmere::sdk
