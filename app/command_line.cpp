/*
 * Turns the program's arguments into a `CommandLine`, or throws a `UsageError` that `main` prints
 * with a hint at --help. The arguments are read once, from left to right, and an option that needs
 * a value takes the argument after it. Nothing is acted on here: `Run` chooses between help,
 * version and play afterwards, so a wrong option after --help is still an error.
 */
#include "app/command_line.h"

#include <charconv>

#include <fmt/format.h>

namespace brightmere {
namespace {

constexpr int SmallestSidePixels = 100;
constexpr int LargestSidePixels = 8192;

std::optional<int> ParseSide(std::string_view text) {
    // Empty text and a number too large for an int both leave this 0, with the parse at the end of
    // the text. The lower limit then refuses them, so no separate error check is needed.
    int side = 0;
    const char* const first = text.data();
    const char* const last = first + text.size();
    const bool whole = std::from_chars(first, last, side).ptr == last;
    return whole && side >= SmallestSidePixels && side <= LargestSidePixels ? std::optional(side)
                                                                            : std::nullopt;
}

}  // namespace

ScreenSize ScreenSize::Parse(std::string_view text) {
    // Splits at the first x. In "1080x1920x2" the height would be "1920x2", which is not a whole
    // number and is refused.
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw UsageError(fmt::format("\"{}\" is not a size such as 1080x1920, with sides from {} to {}", text,
                                 SmallestSidePixels, LargestSidePixels));
}

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto takeValue = [&] {
            // Moves the loop's own index, so the loop does not read the value as an option.
            ++i;
            if (i < arguments.size() && !arguments[i].empty()) return arguments[i];
            throw UsageError(fmt::format("{} needs a value", option));
        };
        if (option == "--help" || option == "-h") {
            line.help = true;
        } else if (option == "--version") {
            line.version = true;
        } else if (option == "--data-dir") {
            line.dataDir = takeValue();
        } else if (option == "--screen") {
            line.screen = ScreenSize::Parse(takeValue());
        } else {
            throw UsageError(fmt::format("there is no option \"{}\"", option));
        }
    }
    return line;
}

std::string_view CommandLine::Help() {
    return R"(Usage: brightmere [options]

Brightmere, a puzzle of sorting jewels by their colours.

  --data-dir DIR  where progress and settings are kept
                  (default: $XDG_DATA_HOME/brightmere, or ~/.local/share/brightmere)
  --screen WxH    the game's screen in pixels, which is scaled into the window (default: 1080x1920)
  --version       print the version and exit
  --help          print this text and exit
)";
}

}  // namespace brightmere
