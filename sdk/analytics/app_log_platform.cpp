/*
 * Passes events and user properties to AppLog, adding shared parameters to a copy of each event.
 * Init stores the completion, starts the service and reports the install version if that is not
 * yet on record. The completion runs later, from OnDidReceived, and is static because that
 * callback has no adapter object to work with.
 */
#include "sdk/analytics/app_log_platform.h"

#include <array>

#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_preference.h"
#include "sdk/analytics/app_log.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_sdk.h"
#include "sdk/core/zoltamo_settings.h"

namespace brightmere::sdk {

namespace {

constexpr std::string_view InstallVersionProperty = "zolt_first_open_version";
constexpr std::array PullDelaysSeconds{10.0f, 30.0f, 60.0f};

}  // namespace

void AppLogPlatform::Init(Action onComplete) {
    // Stored before the service starts, so that a device id arriving during the start already
    // finds it.
    InitializeComplete = std::move(onComplete);
    ZoltLogger::Log(TAG, "Init");
    AppLog::Initialize(ZoltamoSettings::Instance().AndroidAppLogAppId, ZoltamoSdk::IsDebugMode());
    SendFirstInstallVersion();
}

void AppLogPlatform::SendEvent(const std::string& eventName, Dictionary& parameters) {
    if (parameters.Contains(AppLogExcludeKey)) return;
    ZoltLogger::Log(TAG, "Event: " + eventName);
    AppLog::EventV3(eventName, SetHeaderInfo(parameters));
}

void AppLogPlatform::UserProperty(const std::string& name, const Value& value) {
    AppLog::ProfileSet({{name, value}});
}

void AppLogPlatform::UserPropertyOnce(const std::string& name, const Value& value) {
    AppLog::ProfileSetOnce({{name, value}});
}

void AppLogPlatform::OnDidReceived(const std::string& /*did*/) {
    if (InitializeComplete) InitializeComplete();
}

void AppLogPlatform::SendFirstInstallVersion() {
    const std::string version = StatusManager::FirstInstallVersion();
    if (AnalyticsPreference::HasSetUserProperty(InstallVersionProperty, version)) return;
    // Goes through the dispatcher and not straight to AppLog, so that the property is meant for
    // the other adapters too.
    AnalyticsManager::UserPropertyOnce(InstallVersionProperty, version);
    AppLog::Flush();
    // The three requests are scheduled together, each delay counted from now: after 10, 30 and 60
    // seconds.
    for (const float delay : PullDelaysSeconds) StatusManager::Invoke(AppLog::PullAbTestConfigs, delay);
}

Dictionary AppLogPlatform::SetHeaderInfo(const Dictionary& parameters) {
    // Works on a copy: the event's dictionary is shared with the other adapters, which must not
    // see these additions.
    Dictionary all = WithSharedParams(parameters);
    // An absent vendor id and an empty one are treated alike, and neither adds the parameter. An
    // event's own "user_idfv" is kept.
    if (const std::string vendorId = StatusManager::GetIDFV().value_or(""); !vendorId.empty())
        all.AddIfAbsent("user_idfv", vendorId);
    return all;
}

}  // namespace brightmere::sdk
