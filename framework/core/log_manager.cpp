/*
 * Writes lines to the console in test mode only, with color tags around the text when a color is
 * chosen. The tagged overload colors the text, puts the tag in front and passes the result to the
 * plain overload.
 */
#include "framework/core/log_manager.h"

#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "framework/data/status_module.h"

namespace brightmere {

namespace {

std::optional<std::string> Colored(std::string_view log, LogColorEnum color) {
    const auto wrapped = [&](std::string_view hex) { return fmt::format("<color={}>{}</color>", hex, log); };
    switch (color) {
        case LogColorEnum::None: return std::string(log);
        case LogColorEnum::Green: return wrapped("#00FF00");
        case LogColorEnum::Orange: return wrapped("#FFA500");
        case LogColorEnum::Pink: return wrapped("#FF69B4");
        case LogColorEnum::Blue: return wrapped("#00BFFF");
        case LogColorEnum::Purple: return wrapped("#8A2BE2");
    }
    // Reached only by a value that is no enumerator, such as a cast number; both callers then log
    // nothing.
    return std::nullopt;
}

}  // namespace

void LogManager::Log(std::string_view log, LogColorEnum logColor) {
    if (!StatusModule::IsTestMode()) return;
    if (const auto line = Colored(log, logColor)) Console::Log(*line);
}

void LogManager::Log(std::string_view tag, std::string_view log, LogColorEnum logColor) {
    // No color is passed on, so the tag stays plain and the text is not wrapped twice.
    if (const auto line = Colored(log, logColor)) Log(fmt::format("[{}] {}", tag, *line));
}

void LogManager::LogWarning(std::string_view log) {
    if (StatusModule::IsTestMode()) Console::LogWarning(log);
}

void LogManager::LogError(std::string_view log) {
    if (StatusModule::IsTestMode()) Console::LogError(log);
}

}  // namespace brightmere
