/*
 * Reads the command line as pairs of a name and a value. ParseOptions walks over the pairs and
 * Apply stores each in its field, so a repeated option keeps its last value. Anything wrong ends
 * in a UsageError.
 */
#include "tools/drive/options.h"

#include <fmt/core.h>

#include "services/value_text.h"

namespace brightmere::drive {
namespace {

uint64_t ParseSeed(std::string_view text) {
    const std::optional<int64_t> seed = services::ParseNumber<int64_t>(text);
    if (!seed) throw UsageError("--seed takes a whole number");
    // Negative seeds are accepted and wrap around: -1 becomes 18446744073709551615.
    return static_cast<uint64_t>(*seed);
}

void Apply(std::string_view name, const std::string& value, Options& options) {
    if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--screen") {
        options.screen = ScreenSize::Parse(value);
    } else if (name == "--seed") {
        options.seed = ParseSeed(value);
    } else if (name == "--app-version") {
        options.appVersion = value;
    } else if (name == "--prefs") {
        options.prefsFile = value;
    } else if (name == "--levels") {
        options.levelsDir = value;
    } else {
        throw UsageError(fmt::format("unknown option {}", name));
    }
}

}  // namespace

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        // This check also guards the step of the loop, since subspan(2) needs two elements.
        if (arguments.size() < 2) throw UsageError(fmt::format("{} needs a value", arguments[0]));
        Apply(arguments[0], arguments[1], options);
    }
    // Comes after the loop because options may stand in any order. An empty value counts as
    // missing.
    if (options.dataDir.empty()) throw UsageError("--data-dir is required");
    return options;
}

}  // namespace brightmere::drive
