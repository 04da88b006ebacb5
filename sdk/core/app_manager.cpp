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

namespace {

void BindVersion(RecordReader& read, VersionInfo& info) {
    read("iOSBuildNumber", info.iOSBuildNumber);
    read("androidVersionCode", info.androidVersionCode);
    read("version", info.version);
    read("downloadLink", info.downloadLink);
    read("isForce", info.isForce);
}

void BindApp(RecordReader& read, AppInfo& info) {
    read("bundleId", info.bundleId);
    read("appName", info.appName);
    read("iconLink", info.iconLink);
    read("downloadLink", info.downloadLink);
}

}  // namespace

void AppManager::ShowAppUpgradeFlow() {
    const auto required = RequiredVersionInfo();
    if (!required) {
        ZoltLogger::Log(FirebaseRemoteConfig::UpgradeConfig().empty() ? "serverVersion config null"
                                                                      : "versionInfo null");
        return;
    }
    const std::string shownKey = fmt::format(VERSION_KEY, required->androidVersionCode);
    if (Preferences::HasKey(shownKey)) {
        ZoltLogger::Log("this version has shown");
    } else if (GetVersionCode() < required->androidVersionCode) {
        ZoltEventHandler::ShowAppUpgradeFlowEvent();
        if (!required->isForce) Preferences::SetInt(shownKey, 1);
    } else {
        ZoltLogger::Log("update not need");
    }
}

int AppManager::GetVersionCode() {
    return services::Call(&services::Device::VersionCode);
}

std::optional<VersionInfo> AppManager::RequiredVersionInfo() {
    return ReadRecord(services::ParseJson(FirebaseRemoteConfig::UpgradeConfig()).value_or(Value()),
                      BindVersion);
}

std::vector<AppInfo> AppManager::GetDistributionAppInfos() {
    const std::string json = FirebaseRemoteConfig::DistributionConfig();
    const auto apps = ReadRecords(services::ParseJson(json).value_or(Value()), BindApp);
    if (!apps && !json.empty()) ZoltLogger::LogError("The distribution list cannot be read");
    return apps.value_or(std::vector<AppInfo>());
}

}  // namespace brightmere::sdk
