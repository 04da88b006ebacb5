/*
 * Journals the analytics and crash-reporting calls. LogEvent also raises a signal, through which
 * other local code can follow the events without reading the journal. Only the dependency check
 * has a reply, and whether it succeeds is decided by Answer.
 */
#include "services/local/local_main_analytics.h"

#include "engine/runtime/application.h"

namespace brightmere::services {

void LocalMainAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    Record("CheckAndFixDependencies");
    Answer([onChecked = std::move(onChecked)](bool succeeded) {
        onChecked(succeeded ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    });
}

void LocalMainAnalytics::SetCollectionEnabled(bool enabled) {
    Record("SetCollectionEnabled", {{"enabled", enabled}});
}

std::string LocalMainAnalytics::AppId() const {
    return Application::Identifier();
}

void LocalMainAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    Dictionary params;
    for (const EventParameter& parameter : parameters) {
        // The generic lambda takes whichever type the variant holds, so numbers reach the
        // dictionary as numbers and not as text.
        std::visit([&](const auto& value) { params.Set(parameter.name, value); }, parameter.value);
    }
    Record("LogEvent", {{"name", name}, {"params", Value(params)}});
    // Raised after Record, so whatever a subscriber records in turn comes later in the journal.
    eventLogged_.Raise(name, params);
}

void LocalMainAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    // No value is recorded as null, which keeps it apart from an empty text.
    Record("SetUserProperty", {{"name", name}, {"value", value ? Value(*value) : Value()}});
}

void LocalMainAnalytics::SetUserId(const std::string& userId) {
    Record("SetUserId", {{"userId", userId}});
}

void LocalCrashReporting::SetUncaughtExceptionsFatal(bool fatal) {
    Record("SetUncaughtExceptionsFatal", {{"fatal", fatal}});
}

void LocalCrashReporting::LogException(const std::exception& error) {
    // Only the message is kept; the exception need not outlive the call.
    Record("LogException", {{"message", error.what()}});
}

}  // namespace brightmere::services
