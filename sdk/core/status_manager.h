// The one name under which the SDK and the game find the session's status, the delayed calls, and a few
// facts about the device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/delayed_calls.h"
#include "sdk/core/session_status.h"

namespace brightmere::sdk {

class StatusManager : public SessionStatus, public DelayedCalls {
public:
    static std::string GetCountry();
    static std::string SystemLanguage();
    /// "zh" of "zh-Hans"; "en" of nothing.
    static std::string ExtractLanguageCode(std::string_view fullLanguage);
    /// This platform has no vendor identifier.
    static std::optional<std::string> GetIDFV() { return std::nullopt; }
    /// The engine has no editor.
    static bool IsEditor() { return false; }
    static bool IsBelowIOS15(std::string_view osVersion);
    static int64_t CurrentTimeMillis();
    /// 32 upper-case hexadecimal digits.
    static std::string Md5(std::string_view input);
    /// Opens a mail to the makers that already describes the device.
    static void Feedback();
};

}  // namespace brightmere::sdk
