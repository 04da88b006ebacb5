/*
 * Forwards calls to the app-log service through Call, with dictionaries crossing as JSON text and
 * replies coming back as text to be parsed. Basic calls go to the plugin, while the start and the
 * typed experiment calls go to the wrapper. Experiment membership and version ids are both read
 * from the full experiment list, which is fetched and parsed anew at each question.
 */
#include "sdk/analytics/app_log.h"

#include <fmt/format.h>

#include "sdk/analytics/utility.h"
#include "sdk/analytics/zolt_app_log_callback_proxy.h"
#include "sdk/core/zolt_logger.h"
#include "services/registry.h"

namespace brightmere::sdk {

using services::AppLogPlugin;
using services::AppLogWrapper;
using services::Call;

namespace {

/// Version ids from here on are not those of experiments.
constexpr int ExperimentVidEnd = 20100000;

// One proxy for the whole run, handed to the service by Initialize.
ZoltAppLogCallbackProxy appLogCallback;

template <class T>
constexpr AppLogWrapper::AbType AbTypeOf() {
    using enum AppLogWrapper::AbType;
    // The test for bool must come first, because bool also satisfies std::integral and would be
    // asked for as an Integer.
    if (std::same_as<T, bool>) return Boolean;
    if (std::integral<T>) return Integer;
    return std::floating_point<T> ? Fractional : Text;
}

template <class T>
std::optional<T> ParseAbValue(const std::string& reply) {
    // These have to be compile-time branches: the last returns the reply itself, which would not
    // compile for a numeric T. As bool is arithmetic too, it is again singled out first.
    if constexpr (std::same_as<T, bool>) {
        return services::ParseBool(reply);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return services::ParseNumber<T>(reply);
    } else {
        return reply;
    }
}

std::optional<int> VidOf(std::string_view key) {
    const auto experiments = AppLog::GetAllAbTestConfig();
    if (!experiments) return std::nullopt;
    // Takes the "vid" member of the experiment's entry as text and parses it. Text that is not a
    // number gives nothing, which the two callers below turn into their own defaults.
    return services::ParseNumber<int>(experiments->Get(key).Member("vid").Text());
}

}  // namespace

void AppLog::Initialize(const std::string& appId, bool isDebug) {
    ZoltLogger::Log(TAG, fmt::format("Initializing {} {}", appId, Value(isDebug).Text()));
    Call(&AppLogWrapper::initialize, appId, isDebug, appLogCallback);
}

void AppLog::Flush() {
    Call(&AppLogPlugin::flush);
}

void AppLog::EventV3(const std::string& eventName, const Dictionary& parameters) {
    // The service takes the parameters as one JSON string, as do the profile calls that carry
    // fields.
    Call(&AppLogPlugin::onEventV3, eventName, Utility::JSONStringFromDictionary(parameters));
}

void AppLog::SetCustomHeaderInfo(const std::string& key, const std::string& value) {
    Call(&AppLogPlugin::setCustomHeaderInfo, key, value);
}

void AppLog::RemoveCustomHeaderInfo(const std::string& key) {
    Call(&AppLogPlugin::removeCustomHeaderInfo, key);
}

void AppLog::ProfileSet(const Dictionary& fields) {
    Call(&AppLogPlugin::profileSet, Utility::JSONStringFromDictionary(fields));
}

void AppLog::ProfileSetOnce(const Dictionary& fields) {
    Call(&AppLogPlugin::profileSetOnce, Utility::JSONStringFromDictionary(fields));
}

void AppLog::ProfileUnset(const std::string& key) {
    Call(&AppLogPlugin::profileUnset, key);
}

void AppLog::ProfileIncrement(const Dictionary& fields) {
    Call(&AppLogPlugin::profileIncrement, Utility::JSONStringFromDictionary(fields));
}

void AppLog::ProfileAppend(const Dictionary& fields) {
    Call(&AppLogPlugin::profileAppend, Utility::JSONStringFromDictionary(fields));
}

void AppLog::SetUserUniqueID(const std::string& id) {
    Call(&AppLogPlugin::setUserUniqueID, id);
}

std::string AppLog::GetUserUniqueID() {
    return Call(&AppLogPlugin::getUserUniqueID);
}

std::string AppLog::GetDeviceId() {
    return Call(&AppLogPlugin::getDeviceId);
}

std::string AppLog::GetSsid() {
    return Call(&AppLogPlugin::getSsid);
}

std::string AppLog::GetInstallId() {
    return Call(&AppLogPlugin::getIid);
}

std::string AppLog::GetAid() {
    return Call(&AppLogPlugin::getAid);
}

void AppLog::PullAbTestConfigs() {
    ZoltLogger::Log(TAG, "PullAbTestConfigs");
    Call(&AppLogWrapper::pullAbTestConfigs);
}

template <class T>
T AppLog::GetAbConfig(std::string_view key, T defaultValue) {
    // The service receives the default as text together with the expected type, so the reply may
    // simply be the default again.
    const std::string reply =
        Call(&AppLogWrapper::getAbConfig, std::string(key), Value(defaultValue).Text(), AbTypeOf<T>());
    // An empty reply means no value and is not logged. For a std::string this also means that an
    // experiment cannot deliver an empty text in place of the default.
    if (reply.empty()) return defaultValue;
    const std::optional<T> value = ParseAbValue<T>(reply);
    // Asked for an int32_t, a reply of "abc" is logged and the default returned. The std::string
    // case cannot fail here.
    if (!value) ZoltLogger::LogError(TAG, fmt::format("The value of {} is of the wrong type", key));
    return value.value_or(defaultValue);
}

// The template's body is in this source file, so callers elsewhere can link only to the types
// instantiated here. A new type needs its own line, and AbTypeOf and ParseAbValue must suit it.
template int32_t AppLog::GetAbConfig(std::string_view, int32_t);
template int64_t AppLog::GetAbConfig(std::string_view, int64_t);
template float AppLog::GetAbConfig(std::string_view, float);
template double AppLog::GetAbConfig(std::string_view, double);
template bool AppLog::GetAbConfig(std::string_view, bool);
template std::string AppLog::GetAbConfig(std::string_view, std::string);

std::optional<Dictionary> AppLog::GetAllAbTestConfig() {
    return Utility::dictionaryFromJSONString(Call(&AppLogPlugin::getAllAbTestConfigs));
}

bool AppLog::IsInExperiment(std::string_view key) {
    // A missing id is replaced by the limit itself, which is not below it, so the answer is false.
    // An id of 20099999 gives true and 20100000 gives false.
    return VidOf(key).value_or(ExperimentVidEnd) < ExperimentVidEnd;
}

int AppLog::GetVid(std::string_view key) {
    return VidOf(key).value_or(NoVid);
}

std::string AppLog::GetAbSdkVersion() {
    return Call(&AppLogPlugin::getAbSdkVersion);
}

void AppLog::SetExternalAbVersion(const std::string& version) {
    Call(&AppLogPlugin::setExternalAbVersion, version);
}

}  // namespace brightmere::sdk
