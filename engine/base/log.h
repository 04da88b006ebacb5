// The console: one line a message on standard error, or wherever a sink sends it.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace brightmere {

enum class LogLevel { Info, Warning, Error };

/// Main thread only.
class Console {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);

    /// Replaces standard error as the place where lines go; an empty sink brings it back.
    static void SetSink(Sink sink);
};

}  // namespace brightmere
