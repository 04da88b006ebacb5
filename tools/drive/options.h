// How a scripted run is set up, and the command line that says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace brightmere::drive {

/// A request that cannot be carried out, with a line for whoever made it.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path dataDir;
    ScreenSize screen{1080, 1920};
    uint64_t seed = 1;
    /// The shipped version when absent.
    std::optional<std::string> appVersion;
    /// A JSON object to store into the preferences before the start.
    std::optional<std::filesystem::path> prefsFile;
    /// Holds "level-1.json", "level-2.json", ... to play in place of the package's levels.
    std::optional<std::filesystem::path> levelsDir;
};

constexpr std::string_view Usage =
    "usage: brightmere-drive --data-dir DIR [--screen WxH] [--seed N] [--app-version TEXT]\n"
    "                        [--prefs FILE] [--levels DIR]";

/// `arguments` are without the program's name. Throws a `UsageError`.
Options ParseOptions(std::span<const std::string> arguments);

}  // namespace brightmere::drive
