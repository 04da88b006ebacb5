/*
 * Default behaviour that adapters inherit. The single-value and currency calls each build a
 * dictionary and pass it to the virtual dictionary overload, so an adapter that writes only that
 * one gets the others as well. The two protected helpers prepare parameters for adapters before
 * they hand them to a service.
 */
#include "sdk/analytics/analytics_platform.h"

#include "engine/runtime/application.h"
#include "sdk/analytics/guarded.h"
#include "sdk/core/status_const.h"
#include "sdk/core/zolt_event_handler.h"

namespace brightmere::sdk {

namespace {

Dictionary CurrencyParams(const std::string& currencyName, int amount, const std::string& type,
                          const std::string& cart) {
    return {{"virtual_currency_name", currencyName}, {"value", amount}, {"cart", cart}, {"type", type}};
}

}  // namespace

void AnalyticsPlatform::SendEvent(const std::string& eventName, const Value& param) {
    Dictionary parameters{{"param", param}};
    // The dictionary has to be a named local, since the overload takes it by a reference it may
    // change.
    SendEvent(eventName, parameters);
}

void AnalyticsPlatform::EarnVirtualCurrency(const std::string& currencyName, int amount,
                                            const std::string& type, const std::string& cart) {
    Dictionary parameters = CurrencyParams(currencyName, amount, type, cart);
    SendEvent("earn_virtual_currency", parameters);
}

void AnalyticsPlatform::SpendVirtualCurrency(const std::string& currencyName, int amount,
                                             const std::string& type, const std::string& cart) {
    Dictionary parameters = CurrencyParams(currencyName, amount, type, cart);
    SendEvent("spend_virtual_currency", parameters);
}

Dictionary AnalyticsPlatform::WithSharedParams(Dictionary parameters) {
    Guarded([&] {
        // The provider runs before the defaults, so a "network_state" that it or the event
        // supplies is kept. If it throws, the two lines below are skipped too.
        ZoltEventHandler::GetPublicParams(parameters);
        parameters.AddIfAbsent("network_state", static_cast<int>(Application::InternetReachability()));
        parameters.AddIfAbsent("sdk_version", StatusConst::SDKVersion);
    });
    return parameters;
}

Dictionary AnalyticsPlatform::ParamUnlessNull(const Value& param) {
    return param.IsNull() ? Dictionary() : Dictionary{{"param", param}};
}

}  // namespace brightmere::sdk
