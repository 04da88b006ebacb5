/*
 * Keeps a table of defaults, brings in remote values and turns their text into typed results.
 * Initialization merges the defaults and hands them to the service, whose callback starts the
 * fetch; a successful fetch is activated and then announced by OnActivated, while a failed one is
 * tried again or given up. Pushed updates take their own path through the main thread and leave
 * the fetch state alone. The getters do not wait for any of this: they read what the service holds
 * at that moment.
 */
#include "sdk/core/firebase_remote_config.h"

#include <algorithm>
#include <array>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/base/ascii.h"
#include "sdk/core/conversion_hooks.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_settings.h"
#include "services/registry.h"
#include "services/remote_config.h"
#include "services/value_text.h"

namespace brightmere::sdk {

using services::Call;
using services::FetchInfo;
using services::RemoteConfig;
using services::TaskOutcome;

namespace {

constexpr int MaxFetchAttempts = 3;

bool isInitialized = false;
// Stays true from the wait for a network through the retries, until activation or the last
// failure, and keeps Initialization from starting over meanwhile.
bool isFetching = false;
int retryCount = 0;
Dictionary defaultsDict = RemoteKeys::Defaults();

void Log(std::string_view message) {
    ZoltLogger::Log(FirebaseRemoteConfig::TAG, message);
}

void LogValues(std::string_view prefix) {
    for (const std::string& key : Call(&RemoteConfig::Keys))
        Log(fmt::format("{}{}: {}", prefix, key, Call(&RemoteConfig::GetValue, key)));
}

std::string TimeText(CalendarTime at) {
    return fmt::format("{:%F %T} UTC", fmt::gmtime(std::chrono::system_clock::to_time_t(at)));
}

std::string_view OutcomeText(TaskOutcome outcome) {
    if (outcome == TaskOutcome::Canceled) return "Fetch canceled.";
    return outcome == TaskOutcome::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

std::string FailureText(const FetchInfo& info) {
    if (info.status == FetchInfo::Status::Pending) return "Latest Fetch call still pending.";
    if (info.failureReason == FetchInfo::FailureReason::Invalid) return "Fetch failed for Invalid";
    if (info.failureReason == FetchInfo::FailureReason::Error) return "Fetch failed for unknown reason";
    return "Fetch throttled until " + TimeText(info.throttledUntil);
}

void OnActivated() {
    ZoltEventHandler::RemoteConfigDataFetchedEvent(true);
    ConversionHooks::OnConfigUpdated();
    // Cleared after the event and the hooks, so an Initialization called from within them returns
    // at once.
    isFetching = false;
    Log(fmt::format("Remote data loaded and ready for use. Last fetch time {}.",
                    TimeText(Call(&RemoteConfig::Info).fetchTime)));
    LogValues("ActivateAsync ");
}

void RetryOrGiveUp() {
    // The count goes up before the test: the first two failures make it 1 and 2 and fetch again,
    // the third makes it 3 and reports false.
    if (++retryCount < MaxFetchAttempts) {
        FirebaseRemoteConfig::FetchDataAsync();
        return;
    }
    ZoltEventHandler::RemoteConfigDataFetchedEvent(false);
    isFetching = false;
}

void OnFetched(TaskOutcome outcome) {
    Log(OutcomeText(outcome));
    const FetchInfo info = Call(&RemoteConfig::Info);
    // The service's own status decides here; the outcome of the task is only logged.
    const bool succeeded = info.status == FetchInfo::Status::Success;
    if (succeeded) {
        Log("Before ActiveAsync.");
        Call(&RemoteConfig::Activate, OnActivated);
        Log("After ActiveAsync.");
    } else {
        Log(FailureText(info));
    }
    LogValues("");
    if (!succeeded) RetryOrGiveUp();
}

void ApplyUpdate(const services::ConfigUpdate& update) {
    if (update.error != services::ConfigUpdateError::None) {
        Log(fmt::format("Error occurred while listening: {}", ToString(update.error)));
        return;
    }
    Log(fmt::format("Updated keys: {}", fmt::join(update.updatedKeys, ", ")));
    // The keys are copied because activation may finish after the update has been destroyed.
    Call(&RemoteConfig::Activate, [keys = update.updatedKeys] {
        ZoltEventHandler::RemoteConfigUpdatedEvent(keys);
        LogValues("UpdatedKeys ");
    });
}

/// Absent when the service cannot answer.
std::optional<std::string> TextOf(std::string_view key) {
    const RemoteConfig* service = services::Find<RemoteConfig>();
    // The flag is tested too, so a service that exists but has not been given the defaults yet is
    // not asked.
    if (!isInitialized || !service) return std::nullopt;
    return service->GetValue(key);
}

// Case does not matter, so TRUE and Yes both give true. Empty text is a plain false, while 2 or
// maybe gives nothing and leaves the choice to the caller.
std::optional<bool> ParseSwitch(std::string_view text) {
    constexpr std::array On{"1", "true", "t", "yes", "y", "on"};
    constexpr std::array Off{"0", "false", "f", "no", "n", "off", ""};
    const std::string lower = ToLower(text);
    if (std::count(On.begin(), On.end(), lower) > 0) return true;
    if (std::count(Off.begin(), Off.end(), lower) > 0) return false;
    return std::nullopt;
}

template <class T>
T Read(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const auto text = TextOf(key);
    if (!text) return defaultValue;
    const std::optional<T> value = parse(*text);
    // Empty text that does not convert falls back to the default without an error in the log. For
    // a switch this does not arise, as empty text has already become false.
    if (!value && !text->empty())
        ZoltLogger::LogError(FirebaseRemoteConfig::TAG,
                             fmt::format("The value of {} is of the wrong type", key));
    return value.value_or(defaultValue);
}

}  // namespace

void FirebaseRemoteConfig::Initialization() {
    if (isFetching) return;
    if (const std::string& topAds = ZoltamoSettings::Instance().AndroidTopAdsConfig; !topAds.empty())
        defaultsDict.Set(top_ads_config, topAds);
    Dictionary gameDefaults;
    ZoltEventHandler::DefaultRemoteConfigEvent(gameDefaults);
    ConversionHooks::TriggerRemoteConfigEvents();
    // The game's entries go in last and so win over the SDK's, even over the top ads text from the
    // settings.
    for (const auto& [key, value] : gameDefaults) {
        defaultsDict.Remove(key);
        defaultsDict.Set(key, value);
    }

    Call(&RemoteConfig::SetDefaults, defaultsDict, [] {
        Log("Set defaults value finished.");
        ZoltEventHandler::RemoteConfigInitializedEvent();
        FetchDataAsync();
    });
    Call(&RemoteConfig::SetUpdateListener, ConfigUpdateListenerEventHandler);
    isInitialized = true;
}

void FirebaseRemoteConfig::FetchDataAsync() {
    isFetching = true;
    StatusManager::OnNetwork([] {
        Log("Fetching data...");
        Call(&RemoteConfig::Fetch, OnFetched);
    });
}

void FirebaseRemoteConfig::ConfigUpdateListenerEventHandler(const services::ConfigUpdate& update) {
    // The update is captured by value, since the closure may run after the caller's object is
    // gone.
    StatusManager::ContinueWithOnMainThread([update] { ApplyUpdate(update); });
}

bool FirebaseRemoteConfig::GetBoolValue(std::string_view key, bool defaultValue) {
    return Read(key, defaultValue, ParseSwitch);
}

double FirebaseRemoteConfig::GetDoubleValue(std::string_view key, double defaultValue) {
    return Read(key, defaultValue, services::ParseNumber<double>);
}

int64_t FirebaseRemoteConfig::GetLongValue(std::string_view key, int64_t defaultValue) {
    return Read(key, defaultValue, services::ParseNumber<int64_t>);
}

// Text needs no conversion, so an empty value is returned as it is and the default stands in only
// when the service cannot answer.
std::string FirebaseRemoteConfig::GetStringValue(std::string_view key, std::string_view defaultValue) {
    return TextOf(key).value_or(std::string(defaultValue));
}

namespace testing {

void ResetFirebaseRemoteConfig() {
    isInitialized = false;
    isFetching = false;
    retryCount = 0;
    defaultsDict = RemoteKeys::Defaults();
}

}  // namespace testing

}  // namespace brightmere::sdk
