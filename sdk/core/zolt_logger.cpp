/*
 * Puts the SDK's tag before each message and passes it to the console if the stored switch is on.
 * The switch is read for each message, so a change takes effect from the next one.
 */
#include "sdk/core/zolt_logger.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"

namespace brightmere::sdk {

void ZoltLogger::Log(std::string_view tag, std::string_view message) {
    // The test comes before the formatting, so a message that is switched off costs no text
    // building.
    if (IsVerboseLoggingEnabled()) Console::Log(fmt::format("[{}] [{}] {} ", SdkTag, tag, message));
}

void ZoltLogger::Log(std::string_view message) {
    if (IsVerboseLoggingEnabled()) Console::Log(fmt::format("[{}] {} ", SdkTag, message));
}

void ZoltLogger::LogError(std::string_view tag, std::string_view message) {
    if (IsVerboseLoggingEnabled()) Console::LogError(fmt::format("[{}] [{}] {} ", SdkTag, tag, message));
}

void ZoltLogger::LogError(std::string_view message) {
    if (IsVerboseLoggingEnabled()) Console::LogError(fmt::format("[{}] {} ", SdkTag, message));
}

bool ZoltLogger::IsVerboseLoggingEnabled() {
    // Only 1 means on; any other number counts as off.
    return Preferences::GetInt(KeyVerboseLoggingEnabled) == 1;
}

void ZoltLogger::SetVerboseLogging(bool enabled) {
    Preferences::SetInt(KeyVerboseLoggingEnabled, enabled ? 1 : 0);
}

}  // namespace brightmere::sdk
