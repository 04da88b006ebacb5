// The adapter of the app-log service.
#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/analytics_platform.h"
#include "sdk/core/statics_for_tests.h"

namespace brightmere::sdk {

class AppLogPlatform final : public AnalyticsPlatform {
public:
    using AnalyticsPlatform::SendEvent;

    static constexpr std::string_view TAG = "AppLog";

    /// Every device id that arrives runs the completion again. Events need not wait for one.
    void Init(Action onComplete) override;
    void SendEvent(const std::string& eventName, Dictionary& parameters) override;
    void UserProperty(const std::string& name, const Value& value) override;
    void UserPropertyOnce(const std::string& name, const Value& value) override;

    static void OnDidReceived(const std::string& did);
    /// Until the install version is on record: reports it, and asks for the experiments three more times,
    /// since a new install may not have been put into its groups yet.
    static void SendFirstInstallVersion();
    static Dictionary SetHeaderInfo(const Dictionary& parameters);

private:
    friend void testing::ResetAnalyticsManager();

    static inline Action InitializeComplete;
};

}  // namespace brightmere::sdk
