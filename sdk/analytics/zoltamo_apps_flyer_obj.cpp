/*
 * Configures and starts the attribution service, then handles its answer about the install.
 * Initialize registers the listeners and callbacks and supplies the known ids before the start. A
 * conversion answer that parses can raise the hub's attribution event on a first launch.
 * Separately, the first such answer found without a stored campaign stores one and sends an
 * analytics event. The remaining callbacks only log.
 */
#include "sdk/analytics/zoltamo_apps_flyer_obj.h"

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/app_log.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/analytics/thinking_data_platform.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "services/attribution.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {

using services::Attribution;
using services::Call;

namespace {

void Log(std::string_view message) {
    ZoltLogger::Log(ZoltamoAppsFlyerObj::TAG, message);
}

Attribution::ResponseListener ResponseLogger(std::string_view eventName) {
    // The view is captured without its characters, so the name must outlive the listener. Both
    // callers pass string literals. A missing status code is logged as an empty text.
    return [eventName](std::optional<int> statusCode) {
        Log(fmt::format("{} status code {}", eventName, statusCode ? std::to_string(*statusCode) : ""));
    };
}

/// By these the maker joins attribution's records with those of the analytics services.
TextMap KnownIds() {
    TextMap ids{{"zolt_device_id", AppLog::GetDeviceId()},
                {"ta_distinct_id", ThinkingDataPlatform::DistinctId()}};
    // An empty id would join nothing, so it is left out instead of being sent blank.
    std::erase_if(ids, [](const auto& entry) { return entry.second.empty(); });
    return ids;
}

Dictionary SourceOf(const Dictionary& conversion) {
    const auto known = [&](std::string_view key) {
        // The text "null" stands in for a missing value, so all three entries are filled in
        // whatever the answer contains.
        return conversion.Get(key).IsNull() ? Value("null") : conversion.Get(key);
    };
    return {{"campaign", known("campaign")}, {"adset", known("adset")}, {"ad", known("adgroup_id")}};
}

}  // namespace

void ZoltamoAppsFlyerObj::Initialize(const std::string& devKey, const std::string& appId, bool isDebug) {
    Log(fmt::format("Initializing {} {}", appId, Value(isDebug).Text()));
    // Both listeners are set before Init and Start, so that the responses to the first requests
    // are logged too.
    Call(&Attribution::SetRequestResponseListener, ResponseLogger("AppsFlyerOnRequestResponse"));
    Call(&Attribution::SetInAppResponseListener, ResponseLogger("AppsFlyerOnInAppResponse"));
    // Once for the start itself, and again in case the start has reset it.
    Call(&Attribution::SetDebug, isDebug);
    Call(&Attribution::Init, devKey, appId,
         {onConversionDataSuccess, onConversionDataFail, onAppOpenAttribution, onAppOpenAttributionFailure});
    Call(&Attribution::SetDebug, isDebug);
    Call(&Attribution::EnableTcfDataCollection, true);
    // Supplied ahead of Start, so that the ids are in place when the service begins to report.
    Call(&Attribution::SetAdditionalData, KnownIds());
    Call(&Attribution::Start);
    AttributionManager::SendNotificationToken();
    AnalyticsManager::UserProperty("AppsFlyerId", Call(&Attribution::UserId));
}

void ZoltamoAppsFlyerObj::onConversionDataSuccess(const std::string& conversionData) {
    Log("onConversionDataSuccess: " + conversionData);
    const auto conversion = services::ParseJsonObject(conversionData);
    if (!conversion) {
        // The campaign is stored only once, so a damaged answer must not settle it.
        ZoltLogger::LogError(TAG, "The conversion data is not a JSON object");
        return;
    }
    // The flag is read through its text, and one that does not parse counts as false. The event is
    // raised before the check for a stored campaign and does not depend on it.
    if (services::ParseBool(conversion->Get("is_first_launch").Text()).value_or(false)) {
        ZoltEventHandler::AttributionChangeEvent(GetAttribution(*conversion));
    }
    // The stored key marks the campaign as settled, so later answers neither overwrite it nor send
    // the event again.
    if (Preferences::HasKey(AttributionManager::CampaignKey)) return;

    const Value& campaign = conversion->Get("campaign");
    // Storage and event differ for a null campaign. Given a null campaign, adset "s1" and
    // adgroup_id 7, the preference gets Organic, while the event carries campaign "null", adset
    // "s1" and ad 7.
    Preferences::SetString(AttributionManager::CampaignKey,
                           campaign.IsNull() ? AttributionManager::Organic : campaign.Text());
    Dictionary parameters = SourceOf(*conversion);
    // Marks the event for adapters that honour the key: ThinkingDataPlatform skips it, and
    // FirebasePlatform sends it without the marker.
    parameters.Set(AppLogExcludeKey, true);
    AnalyticsManager::SendEvent("af_attribution", parameters);
}

void ZoltamoAppsFlyerObj::onConversionDataFail(const std::string& error) {
    Log("onConversionDataFail: " + error);
}

void ZoltamoAppsFlyerObj::onAppOpenAttribution(const std::string& attributionData) {
    Log("onAppOpenAttribution: " + attributionData);
}

void ZoltamoAppsFlyerObj::onAppOpenAttributionFailure(const std::string& error) {
    Log("onAppOpenAttributionFailure: " + error);
}

TextMap ZoltamoAppsFlyerObj::GetAttribution(const Dictionary& conversion) {
    TextMap attribution;
    for (const auto& [key, value] : SourceOf(conversion)) attribution[key] = value.Text();
    return attribution;
}

}  // namespace brightmere::sdk
