// What the dispatcher asks of the adapter of an analytics service, and the behaviour that adapters share.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "sdk/core/types.h"

namespace brightmere::sdk {

/// An event with this parameter, whatever its value, is kept from the app-log and the second analytics
/// services. The other two adapters remove it from the dictionary that they are given.
constexpr const char* AppLogExcludeKey = "zoltamo_applog_exclude";

class AnalyticsPlatform {
public:
    virtual ~AnalyticsPlatform() = default;

    /// Starts the service, and runs the completion when the adapter is ready.
    virtual void Init(Action /*onComplete*/) {}
    virtual void Destory() {}
    virtual void SetUserId(const std::string& /*userId*/) {}

    /// Sends the value as the parameter "param".
    virtual void SendEvent(const std::string& eventName, const Value& param);
    /// The adapters after this one, and the caller, see what is changed in `parameters`.
    virtual void SendEvent(const std::string& eventName, Dictionary& parameters) = 0;

    virtual void UserProperty(const std::string& /*name*/, const Value& /*value*/) {}
    virtual void UserPropertyOnce(const std::string& /*name*/, const Value& /*value*/) {}
    virtual void EarnVirtualCurrency(const std::string& currencyName, int amount, const std::string& type,
                                     const std::string& cart);
    virtual void SpendVirtualCurrency(const std::string& currencyName, int amount, const std::string& type,
                                      const std::string& cart);
    virtual void SendException(const std::exception& /*error*/) {}

protected:
    /// Adds the game's shared parameters, the network state and the SDK's version to those that `parameters`
    /// lacks. A provider that throws is logged, and what it had added stays.
    static Dictionary WithSharedParams(Dictionary parameters);
    /// For the services that take no null: {"param": `param`}, or nothing.
    static Dictionary ParamUnlessNull(const Value& param);
};

}  // namespace brightmere::sdk
