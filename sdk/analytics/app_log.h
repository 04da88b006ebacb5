// The bridge to the app-log service: events, the user's profile and ids, and the A/B experiments. Without
// the service every call does nothing and gives an empty result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/types.h"

namespace brightmere::sdk {

class AppLog {
public:
    static constexpr std::string_view TAG = "AppLog";
    /// What `GetVid` gives when there is none.
    static constexpr int NoVid = -10000000;

    static void Initialize(const std::string& appId, bool isDebug);
    static void Flush();

    static void EventV3(const std::string& eventName, const Dictionary& parameters);
    static void SetCustomHeaderInfo(const std::string& key, const std::string& value);
    static void RemoveCustomHeaderInfo(const std::string& key);

    static void ProfileSet(const Dictionary& fields);
    static void ProfileSetOnce(const Dictionary& fields);
    static void ProfileUnset(const std::string& key);
    static void ProfileIncrement(const Dictionary& fields);
    static void ProfileAppend(const Dictionary& fields);

    static void SetUserUniqueID(const std::string& id);
    static std::string GetUserUniqueID();
    static std::string GetDeviceId();
    static std::string GetSsid();
    static std::string GetInstallId();
    static std::string GetAid();

    static void PullAbTestConfigs();
    /// The experiment's value, or the default when there is none of that type. `T` is `int32_t`, `int64_t`,
    /// `float`, `double`, `bool` or `std::string`.
    template <class T>
    static T GetAbConfig(std::string_view key, T defaultValue);
    static std::optional<Dictionary> GetAllAbTestConfig();
    static bool IsInExperiment(std::string_view key);
    /// The version id of the user's group in the experiment.
    static int GetVid(std::string_view key);
    static std::string GetAbSdkVersion();
    static void SetExternalAbVersion(const std::string& version);
};

}  // namespace brightmere::sdk
