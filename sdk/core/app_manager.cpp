/*
 * Reads two JSON values from remote configuration and decides whether to prompt for an upgrade.
 * ShowAppUpgradeFlow compares the installed version code with the required one and raises an event
 * for the prompt. A preference for each required version remembers prompts that are not forced.
 */
#include "sdk/core/app_manager.h"

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/record_reader.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "services/device.h"
#include "services/registry.h"

namespace brightmere::sdk {

void VersionInfo::ReadFields(const RecordReader& read) {
    read("iOSBuildNumber", iOSBuildNumber);
    read("androidVersionCode", androidVersionCode);
    read("version", version);
    read("downloadLink", downloadLink);
    read("isForce", isForce);
}

void AppInfo::ReadFields(const RecordReader& read) {
    read("bundleId", bundleId);
    read("appName", appName);
    read("iconLink", iconLink);
    read("downloadLink", downloadLink);
}

void AppManager::ShowAppUpgradeFlow() {
    const auto required = RequiredVersionInfo();
    if (!required) {
        // Both an empty and a malformed value end up here, so the value is read again to log which
        // it was.
        ZoltLogger::Log(FirebaseRemoteConfig::UpgradeConfig().empty() ? "serverVersion config null"
                                                                      : "versionInfo null");
        return;
    }
    // Required version code 120 gives the key "zoltamo_version_120", so a higher requirement later
    // on prompts afresh.
    const std::string shownKey = fmt::format(VERSION_KEY, required->androidVersionCode);
    if (Preferences::HasKey(shownKey)) {
        ZoltLogger::Log("this version has shown");
    } else if (GetVersionCode() < required->androidVersionCode) {
        // Only a lower installed code prompts: with 120 required, 119 does and 120 does not.
        ZoltEventHandler::ShowAppUpgradeFlowEvent();
        // A forced upgrade leaves no mark, so the next check can prompt again.
        if (!required->isForce) Preferences::SetInt(shownKey, 1);
    } else {
        ZoltLogger::Log("update not need");
    }
}

int AppManager::GetVersionCode() {
    return services::Call(&services::Device::VersionCode);
}

std::optional<VersionInfo> AppManager::RequiredVersionInfo() {
    const std::string json = FirebaseRemoteConfig::UpgradeConfig();
    if (json.empty()) return std::nullopt;
    return RecordReader::TryParse<VersionInfo>(json, RemoteKeys::app_upgrade_config);
}

std::vector<AppInfo> AppManager::GetDistributionAppInfos() {
    const std::string json = FirebaseRemoteConfig::DistributionConfig();
    if (json.empty()) return {};
    using Apps = std::vector<AppInfo>;
    // Malformed JSON gives the same empty list as an unset value, so callers cannot tell the two
    // apart.
    return RecordReader::TryParse<Apps>(json, RemoteKeys::app_distribution_config).value_or(Apps());
}

}  // namespace brightmere::sdk
