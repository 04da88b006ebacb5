/*
 * Funnels console messages of each level through one function, which gives them to the sink or,
 * when none is set, writes them to standard error.
 */
#include "engine/base/log.h"

#include <cstdio>

#include <fmt/format.h>

namespace brightmere {
namespace {

// No lock guards it: setting it while another thread logs would be a race.
Console::Sink sink;

void Write(LogLevel level, std::string_view message) {
    // A sink gets the level and the bare message; prefix and line end are for standard error
    // alone.
    if (sink) return sink(level, message);
    const std::string_view prefix = level == LogLevel::Error     ? "error: "
                                    : level == LogLevel::Warning ? "warning: "
                                                                 : "";
    // A console that cannot be written to is no reason to stop the game.
    const std::string line = fmt::format("{}{}\n", prefix, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Console::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Console::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Console::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Console::LogException(const std::exception& error) {
    Write(LogLevel::Error, error.what());
}

void Console::SetSink(Sink newSink) {
    sink = std::move(newSink);
}

}  // namespace brightmere
