// The adapter of the second analytics service.
#pragma once

#include <string>

#include "sdk/analytics/analytics_platform.h"

namespace brightmere::sdk {

class ThinkingDataPlatform final : public AnalyticsPlatform {
public:
    using AnalyticsPlatform::SendEvent;

    /// Completes inside the call.
    void Init(Action onComplete) override;
    void SendEvent(const std::string& eventName, Dictionary& parameters) override;
    void UserProperty(const std::string& name, const Value& value) override;
    void UserPropertyOnce(const std::string& name, const Value& value) override;

    /// The collection endpoint, which is a setting.
    static std::string SERVER_URL();
    static std::string DistinctId();
    static Dictionary SetPublicParamInfo(const Dictionary& parameters) {
        return WithSharedParams(parameters);
    }
};

}  // namespace brightmere::sdk
