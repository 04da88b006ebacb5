/*
 * Starts the main analytics service and hands it events, user properties and exceptions. Init
 * requests a dependency check whose answer comes in a callback, and only an available status leads
 * on to InitializeFirebase, which sets the flag that IsReady reads together with that status. Each
 * event then goes through GetParams, which merges the shared parameters and the event's own into
 * one typed list and counts the event. UserProperty leaves a record in AnalyticsPreference, which
 * UserPropertyOnce consults.
 */
#include "sdk/analytics/firebase_platform.h"

#include <algorithm>

#include <fmt/format.h>

#include "sdk/analytics/analytics_preference.h"
#include "sdk/core/firebase_message.h"
#include "sdk/core/zolt_logger.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::sdk {

using services::Call;
using services::CrashReporting;
using services::DependencyStatus;
using services::EventParameter;
using services::MainAnalytics;

namespace {

constexpr std::string_view Tag = "FirebasePlatform";
constexpr int MaxValueCharacters = 100;

bool IsAboutInstallSource(std::string_view eventName) {
    return eventName == "analytic_referrer" || eventName == "af_attribution" || eventName == "trafficsource";
}

// Bytes of the form 10xxxxxx continue a UTF-8 character, so counting all the others counts
// characters instead of bytes. The two bytes 0xC3 0xA9 mask to 0xC0 and 0x80, which makes one
// character.
bool StartsCharacter(unsigned char utf8Byte) {
    return (utf8Byte & 0xC0U) != 0x80U;
}

void AddParameter(const std::string& name, const Value& value, std::vector<EventParameter>& list) {
    const std::string text = value.Text();
    // The limit only causes a log line: a text of 101 characters is reported and still sent whole.
    if (const auto length = std::ranges::count_if(text, StartsCharacter); length > MaxValueCharacters) {
        ZoltLogger::LogError(
            Tag, fmt::format("Event params is {}, more than the limit {}", length, MaxValueCharacters));
    }
    // Numbers go through their text, so that 0.1f arrives as 0.1. One that is not finite stays a text.
    EventParameter parameter{name, text};
    if (value.IsInteger()) {
        // An integer whose text does not parse is sent as 0, while a fraction in that case keeps
        // its text.
        parameter.value = services::ParseNumber<int64_t>(text).value_or(0);
    } else if (value.IsFractional()) {
        if (const auto number = services::ParseNumber<double>(text)) parameter.value = *number;
    }
    list.push_back(std::move(parameter));
}

void LogEventLine(const std::string& eventName, const Dictionary& own, const Dictionary& shared) {
    std::string entries;
    // The event's own entries come first here, unlike in the list that is sent. With a=1 of its
    // own and a shared b=2, the entries read ". params:  [a: 1], [b: 2]".
    for (const Dictionary* parameters : {&own, &shared}) {
        for (const auto& [key, value] : *parameters)
            entries += fmt::format("{} [{}: {}]", entries.empty() ? ". params: " : ",", key, value.Text());
    }
    ZoltLogger::Log(fmt::format("FirebasePlatform: {}{}", eventName, entries));
}

void SetServiceProperty(const std::string& name, const Value& value) {
    // Null travels as an empty optional, which keeps it distinct from an empty text.
    Call(&MainAnalytics::SetUserProperty, name, value.IsNull() ? std::nullopt : std::optional(value.Text()));
}

}  // namespace

void FirebasePlatform::Init(Action onComplete) {
    // Only a successful start sets isInit, so Init can be called again after a failed dependency
    // check.
    if (isInit) return;
    onInitializeComplete = std::move(onComplete);
    Call(&MainAnalytics::CheckAndFixDependencies, [this](DependencyStatus status) {
        // Stored before InitializeFirebase runs, because the completion called there may already
        // send events, and IsReady needs both the status and the flag.
        dependencyStatus = status;
        if (status == DependencyStatus::Available) {
            InitializeFirebase();
        } else {
            ZoltLogger::Log(ToString(status));
        }
    });
}

void FirebasePlatform::InitializeFirebase() {
    isInit = true;
    Call(&MainAnalytics::SetCollectionEnabled, true);
    Call(&CrashReporting::SetUncaughtExceptionsFatal, true);
    ZoltLogger::Log(Call(&MainAnalytics::AppId));
    FirebaseMessage::Initialize();
    if (onInitializeComplete) onInitializeComplete();
}

void FirebasePlatform::SetUserId(const std::string& userId) {
    if (IsReady()) Call(&MainAnalytics::SetUserId, userId);
}

void FirebasePlatform::SendEvent(const std::string& eventName, const Value& param) {
    Dictionary parameters = ParamUnlessNull(param);
    SendEvent(eventName, parameters);
}

void FirebasePlatform::SendEvent(const std::string& eventName, Dictionary& parameters) {
    // GetParams is evaluated only when ready, so an event dropped here is not counted and its
    // dictionary stays as it was.
    if (IsReady()) Call(&MainAnalytics::LogEvent, eventName, GetParams(eventName, parameters));
}

std::vector<EventParameter> FirebasePlatform::GetParams(const std::string& eventName,
                                                        Dictionary& parameters) {
    // Events about the install source go out without the shared parameters.
    const Dictionary shared = IsAboutInstallSource(eventName) ? Dictionary() : WithSharedParams({});
    // Must come before the list is built, or the marker would be sent as a parameter.
    parameters.Remove(AppLogExcludeKey);

    std::vector<EventParameter> list;
    for (const auto& [name, value] : shared) AddParameter(name, value, list);
    for (const auto& [name, value] : parameters) AddParameter(name, value, list);
    if (ZoltLogger::IsVerboseLoggingEnabled()) LogEventLine(eventName, parameters, shared);
    AnalyticsPreference::SetEventCount(eventName);
    return list;
}

void FirebasePlatform::UserProperty(const std::string& name, const Value& value) {
    if (!IsReady()) return;
    ZoltLogger::Log(fmt::format("FirebasePlatform UserProperty :  {} = {}", name, value.Text()));
    SetServiceProperty(name, value);
    AnalyticsPreference::SetUserProperty(name, value);
}

void FirebasePlatform::UserPropertyOnce(const std::string& name, const Value& value) {
    if (!AnalyticsPreference::HasSetUserProperty(name, value)) SetServiceProperty(name, value);
}

void FirebasePlatform::SendException(const std::exception& error) {
    if (IsReady()) Call(&CrashReporting::LogException, error);
}

}  // namespace brightmere::sdk
