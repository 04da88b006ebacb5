/*
 * Journals the attribution calls and plays the service's replies. Init must come before Start, as
 * it brings the conversion listener and the user id. Start reports first to the request listener
 * and then to one of the two conversion callbacks, while SendEvent reports only to the in-app
 * listener.
 */
#include "services/local/local_attribution.h"

#include "services/value_text.h"

namespace brightmere::services {

namespace {

void Respond(const Attribution::ResponseListener& listener, bool succeeded) {
    constexpr int HttpOk = 200;
    // Success is reported as 200, and an unreachable service as no code at all.
    if (listener) listener(succeeded ? std::optional(HttpOk) : std::nullopt);
}

}  // namespace

void LocalAttribution::Init(const std::string& /*devKey*/, const std::string& /*appId*/,
                            ConversionDataListener listener) {
    // The key and the app id are left out of the journal, which must not hold keys.
    listener_ = std::move(listener);
    userId_ = Store().KeptId("attribution.userId");
    Record("Init");
}

void LocalAttribution::EnableTcfDataCollection(bool enabled) {
    Record("EnableTcfDataCollection", {{"enabled", enabled}});
}

void LocalAttribution::SetAdditionalData(const TextMap& data) {
    Record("SetAdditionalData", {{"params", Value(ToDictionary(data))}});
}

void LocalAttribution::Start() {
    Record("Start");
    Answer([this](bool succeeded) {
        Respond(onRequestResponse_, succeeded);
        // Looked up when the answer comes, not when Start is called. With no success callback
        // TakeConversionData does not run, and the first launch stays untaken.
        const auto& callback = succeeded ? listener_.onConversionDataSuccess : listener_.onConversionDataFail;
        if (callback)
            callback(succeeded ? TakeConversionData() : "The attribution service cannot be reached.");
    });
}

std::string LocalAttribution::TakeConversionData() {
    constexpr std::string_view LaunchedName = "attribution.hasLaunched";
    // Read before the mark is set on the next line; the other way round, is_first_launch would be
    // false even the first time.
    Dictionary data{{"is_first_launch", Store().Kept(LaunchedName).IsNull()}};
    Store().Keep(LaunchedName, true);
    for (const char* key : {"campaign", "adset", "adgroup_id"}) {
        if (const std::string text = TextSetting(key); !text.empty()) data.Set(key, text);
    }
    return ToJson(data);
}

void LocalAttribution::SendEvent(const std::string& name, const TextMap& values) {
    Record("SendEvent", {{"name", name}, {"params", Value(ToDictionary(values))}});
    Answer([this](bool succeeded) { Respond(onInAppResponse_, succeeded); });
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) {
    // Parameters are nested under "params", so a parameter named "currency" cannot replace the
    // field of that name.
    Record("LogAdRevenue", {{"network", revenue.network},
                            {"mediationNetwork", revenue.mediationNetwork},
                            {"currency", revenue.currency},
                            {"revenue", revenue.revenue},
                            {"params", Value(ToDictionary(parameters))}});
}

}  // namespace brightmere::services
