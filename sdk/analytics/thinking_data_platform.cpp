/*
 * Starts the second analytics service and passes events and user properties on to it. Init
 * configures the service from the settings, turns on automatic tracking with the game's public
 * parameters and then completes at once. Events are joined with the shared parameters on their way
 * out, unless they carry the exclusion key.
 */
#include "sdk/analytics/thinking_data_platform.h"

#include "sdk/analytics/guarded.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zoltamo_sdk.h"
#include "sdk/core/zoltamo_settings.h"
#include "services/registry.h"
#include "services/second_analytics.h"

namespace brightmere::sdk {

using services::Call;
using services::SecondAnalytics;

namespace {

constexpr unsigned AutoTrackedKinds = SecondAnalytics::AppStart | SecondAnalytics::AppEnd |
                                      SecondAnalytics::AppCrash | SecondAnalytics::AppInstall;

}  // namespace

void ThinkingDataPlatform::Init(Action onComplete) {
    const ZoltamoSettings& settings = ZoltamoSettings::Instance();
    const bool isDebug = ZoltamoSdk::IsDebugMode();
    Call(&SecondAnalytics::Init,
         {.appId = settings.AndroidThinkingAppID,
          .serverUrl = SERVER_URL(),
          .mode = isDebug ? SecondAnalytics::Mode::Debug : SecondAnalytics::Mode::Normal});
    Call(&SecondAnalytics::EnableLog, isDebug);

    Dictionary properties;
    // A provider that throws a standard exception is logged here, so automatic tracking still
    // starts and the completion still runs, with whatever properties were filled in by then.
    Guarded([&] { ZoltEventHandler::GetPublicParams(properties); });
    Call(&SecondAnalytics::EnableAutoTrack, AutoTrackedKinds, properties);
    if (onComplete) onComplete();
}

void ThinkingDataPlatform::SendEvent(const std::string& eventName, Dictionary& parameters) {
    // The presence of the key is enough, whatever its value. FirebasePlatform removes the same key
    // and sends the event.
    if (parameters.Contains(AppLogExcludeKey)) return;
    Call(&SecondAnalytics::Track, eventName, SetPublicParamInfo(parameters));
}

void ThinkingDataPlatform::UserProperty(const std::string& name, const Value& value) {
    Call(&SecondAnalytics::UserSet, {{name, value}});
}

void ThinkingDataPlatform::UserPropertyOnce(const std::string& name, const Value& value) {
    // The service itself has to enforce the "once"; no local record is consulted, unlike in
    // FirebasePlatform.
    Call(&SecondAnalytics::UserSetOnce, {{name, value}});
}

std::string ThinkingDataPlatform::SERVER_URL() {
    return ZoltamoSettings::Instance().AnalyticsServerUrl;
}

std::string ThinkingDataPlatform::DistinctId() {
    return Call(&SecondAnalytics::DistinctId);
}

}  // namespace brightmere::sdk
