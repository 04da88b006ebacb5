// The arguments of the `brightmere` program.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brightmere {

/// Says which argument is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScreenSize {
    /// Reads "1080x1920"; throws a `UsageError`.
    static ScreenSize Parse(std::string_view text);

    int width = 0;
    int height = 0;
};

struct CommandLine {
    /// Without the program's name; throws a `UsageError`.
    static CommandLine Parse(std::span<const std::string_view> arguments);
    static std::string_view Help();

    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<ScreenSize> screen;
};

}  // namespace brightmere
