// The SDK's log lines. They reach the console only while a switch in the preferences is on.
#pragma once

#include <string_view>

namespace brightmere::sdk {

class ZoltLogger {
public:
    static constexpr std::string_view SdkTag = "ZALog";
    static constexpr std::string_view KeyVerboseLoggingEnabled = "com.zoltamo.verbose_logging_enabled";

    static void Log(std::string_view tag, std::string_view message);
    static void Log(std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message);

    static bool IsVerboseLoggingEnabled();
    static void SetVerboseLogging(bool enabled);
};

}  // namespace brightmere::sdk
