// The service that tells which campaign brought an install, and learns in return what the player was worth.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/value.h"

namespace brightmere::services {

struct ConversionDataListener {
    using Callback = std::function<void(const std::string&)>;

    /// With a JSON object.
    Callback onConversionDataSuccess;
    Callback onConversionDataFail;
    Callback onAppOpenAttribution;
    Callback onAppOpenAttributionFailure;
};

struct AdRevenue {
    std::string network;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

class Attribution {
public:
    using ResponseListener = std::function<void(std::optional<int> statusCode)>;

    virtual ~Attribution() = default;

    virtual void SetRequestResponseListener(ResponseListener listener) = 0;
    virtual void SetInAppResponseListener(ResponseListener listener) = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId,
                      ConversionDataListener listener) = 0;
    virtual void EnableTcfDataCollection(bool enabled) = 0;
    /// Replaces what was set before.
    virtual void SetAdditionalData(const TextMap& data) = 0;
    virtual void Start() = 0;

    virtual std::string UserId() const = 0;
    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) = 0;
    virtual void UpdateUninstallToken(const std::string& token) = 0;
};

}  // namespace brightmere::services
