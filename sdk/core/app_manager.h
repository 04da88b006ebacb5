// Two things that remote configuration can announce: a newer version of this application, and the maker's
// other ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brightmere::sdk {

class RecordReader;

struct VersionInfo {
    void ReadFields(const RecordReader& read);

    std::string iOSBuildNumber;
    /// The version code that the installed application must reach.
    int androidVersionCode = 0;
    std::string version;
    std::string downloadLink;
    /// Prompts at every check instead of once.
    bool isForce = false;
};

struct AppInfo {
    void ReadFields(const RecordReader& read);

    std::string bundleId;
    std::string appName;
    std::string iconLink;
    std::string downloadLink;
};

class AppManager {
public:
    /// With a version code, the preference that says its prompt has been shown.
    static constexpr std::string_view VERSION_KEY = "zoltamo_version_{0}";

    /// Raises the upgrade event when the installed version is behind the required one.
    static void ShowAppUpgradeFlow();
    static int GetVersionCode();
    /// These two give nothing for a remote value that is empty or malformed.
    static std::optional<VersionInfo> RequiredVersionInfo();
    static std::vector<AppInfo> GetDistributionAppInfos();
};

}  // namespace brightmere::sdk
