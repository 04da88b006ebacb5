// The game's logger, which is silent outside test mode.
#pragma once

#include <string_view>

namespace brightmere {

enum class LogColorEnum { None, Green, Orange, Pink, Blue, Purple };

class LogManager {
public:
    static void Log(std::string_view log, LogColorEnum logColor = LogColorEnum::None);
    static void Log(std::string_view tag, std::string_view log, LogColorEnum logColor = LogColorEnum::None);
    static void LogWarning(std::string_view log);
    static void LogError(std::string_view log);
};

}  // namespace brightmere
