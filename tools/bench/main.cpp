// Measures the game against a bare SDL program, and prints each figure beside its target. A target that is
// missed is marked, and is no error: docs/performance.md says how to read the figures.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <fmt/core.h>

#include "hosts/desktop/system_facts.h"
#include "tools/bench/footprint.h"
#include "tools/bench/scenes.h"
#include "tools/bench/window_run.h"

namespace brightmere::bench {
namespace {

// The large board has 6400 cells and the small one 400, 16 times fewer; the frame and window
// sections use the middle size.
constexpr int SmallSide = 20;
constexpr int Side = 40;
constexpr int LargeSide = 80;
/// Only the first frame of each scene is drawn.
constexpr int HardlyEver = std::numeric_limits<int>::max();

// How much the sections play. A larger `drawEvery` draws fewer frames: 1 draws each of them, 60
// one in sixty. `firstLevel` must not exceed `lastLevel`, since the memory after it is the divisor
// in the levels section.
struct Effort {
    int rounds;
    int drawEvery;
    int launches;
    double restSeconds;
    int firstLevel;
    int lastLevel;
};
constexpr Effort Full{
    .rounds = 5, .drawEvery = 1, .launches = 20, .restSeconds = 20, .firstLevel = 60, .lastLevel = 200};
/// Shows that every measurement works; its figures mean little.
constexpr Effort Brief{
    .rounds = 1, .drawEvery = 60, .launches = 1, .restSeconds = 0.5, .firstLevel = 1, .lastLevel = 2};

void PrintHeading(std::string_view text) {
    fmt::print("\n{}\n", text);
}

// A figure equal to its limit still passes. The flush shows each row at once even in a pipe, where
// output would otherwise wait in the buffer through the long measurements that follow.
void PrintRow(std::string_view what, std::string_view from, double figure, double limit) {
    fmt::print("  {:<32}{:>26}{:>9.2f}  at most {:<5}{}\n", what, from, figure, limit,
               figure <= limit ? "" : "  MISSED");
    std::fflush(stdout);
}

// A pair of 3 and 12 ms prints as 3.000 / 12.000 with the figure 0.25, which just meets a limit of
// 0.25. A yardstick of 0 gives infinity or NaN, and neither compares as within the limit, so the
// row is marked.
void PrintRatio(std::string_view what, Pair pair, std::string_view unit, double limit) {
    PrintRow(what, fmt::format("{:.3f} / {:.3f} {}", pair.measured, pair.yardstick, unit),
             pair.measured / pair.yardstick, limit);
}

// One playing of the scenes feeds all the rows here. Whichever percentile is taken of the game's
// part, the divisor is the median bare frame of the same scene.
void ReportFrames(const Effort& effort) {
    const Costs costs = PlayScenes(Side, effort.rounds, effort.drawEvery);
    const auto report = [&](const char* scene, double Cost::* part, int percent, double limit) {
        // `at` throws for a scene that was not played, where `[]` could not be used on the
        // constant map.
        const Series& frames = costs.at(scene);
        PrintRatio(scene, {Percentile(frames, part, percent), Median(frames, &Cost::bare)}, "ms", limit);
    };
    const auto motions = {scene::Flight, scene::Zoom, scene::Celebration};
    PrintHeading("Our own work in a frame, 99th percentile, against the bare frame");
    for (const char* scene : motions) report(scene, &Cost::own, 99, 0.25);
    PrintHeading("The whole frame, median, against the bare frame");
    for (const char* scene : motions) report(scene, &Cost::whole, 50, 1.25);
    // These scenes are judged by their single worst frame, which a lower percentile could hide.
    PrintHeading("Our own work in the costliest frame, against the bare frame");
    for (const char* scene : {scene::Tap, scene::Wand, scene::Broom, scene::Magnet})
        report(scene, &Cost::own, 100, 0.5);

    // The limit on draw calls holds for any frame, so the scenes are pooled. Their order is of no
    // matter, because `Largest` sorts the values.
    Series all;
    for (const auto& [scene, series] : costs) std::ranges::copy(series, std::back_inserter(all));
    PrintHeading("Draw calls");
    PrintRow("the most in any frame", "", Largest(all, &Cost::drawCalls), 16);
}

// Here the yardstick is the game itself on the small board, not the bare program.
void ReportGrowth(const Effort& effort) {
    // The sizes take turns, so that a change in the machine's other work falls on both.
    Costs small;
    Costs large;
    // Each call plays a single round, and `KeepLeast` merges the rounds across the turns. The rows
    // below read just `update` and `own`, so hardly any drawing is needed.
    for (int round = 0; round < effort.rounds; ++round) {
        KeepLeast(small, PlayScenes(SmallSide, 1, HardlyEver));
        KeepLeast(large, PlayScenes(LargeSide, 1, HardlyEver));
    }
    // With 16 times the cells, a cost that grows in step with them gives a ratio of 16, within the
    // limit of 24. One that grows with their square would give 256.
    const auto report = [&](std::string_view what, const char* scene, double Cost::* part, int percent) {
        PrintRatio(what,
                   {Percentile(large.at(scene), part, percent), Percentile(small.at(scene), part, percent)},
                   "ms", 24);
    };
    PrintHeading("Our own work at 80 x 80, against 20 x 20");
    for (const char* scene : {scene::Flight, scene::Zoom, scene::Celebration})
        report(fmt::format("median frame: {}", scene), scene, &Cost::own, 50);
    report("median update with a landing", scene::Landing, &Cost::update, 50);
    for (const char* scene : {scene::Tap, scene::Wand, scene::Broom, scene::Magnet})
        report(fmt::format("costliest update: {}", scene), scene, &Cost::update, 100);
    report(scene::Save, scene::Save, &Cost::own, 50);
    // Percent 0 picks the least restore, where the row above takes the median save.
    report(scene::Restore, scene::Restore, &Cost::own, 0);
}

// Both sides of the ratio are the best of the same number of launches.
void ReportLaunch(const Effort& effort) {
    PrintHeading("From launch to the first frame, against the bare program");
    PrintRatio("launch", TimeLaunch(effort.launches), "ms", 1.5);
}

// The processor figures arrive as shares of one core, so 0.015 is printed as 1.50. Memory is
// compared by difference, not by ratio: peaks of 150 and 90 MiB give a figure of 60 against the
// limit of 80.
void ReportWindow(const Effort& effort) {
    const WindowFigures game = PlayInWindow(Side, effort.restSeconds);
    const double bare = BareMebibytes(Side);
    PrintHeading("In the window");
    PrintRow("% of a core at rest", "", 100 * game.processorAtRest, 2);
    PrintRow("% of a core minimised", "", 100 * game.processorMinimized, 2);
    PrintRow("peak MiB over the bare program", fmt::format("{:.1f} - {:.1f} MiB", game.peakMebibytes, bare),
             game.peakMebibytes - bare, 80);
}

// The ratio shows growth between two points of one long run, so what the game loads early on falls
// out of it. With 200 MiB at the first point, the second may reach 210.
void ReportLevels(const Effort& effort) {
    PrintHeading("Resident memory over the shipped levels");
    PrintRatio(fmt::format("after {}, against after {}", effort.lastLevel, effort.firstLevel),
               MebibytesOverLevels(effort.firstLevel, effort.lastLevel), "MiB", 1.05);
}

// Ties a word of the command line to the function that measures and prints that part.
struct Section {
    std::string_view name;
    void (*report)(const Effort&);
};
// The sections run in the order of this table, whatever the order of the arguments. A new entry
// also needs its name in the usage text in `Run`.
constexpr std::array Sections{Section{"frames", ReportFrames}, Section{"growth", ReportGrowth},
                              Section{"launch", ReportLaunch}, Section{"window", ReportWindow},
                              Section{"levels", ReportLevels}};

/// For the game's windows, which inherit it: one video driver for both programs, no sound and no network.
void ArrangeEnvironment() {
    // The two drivers are defaults that give way to what the caller has set, while the two proxy
    // variables below are overwritten in any case.
    setenv("SDL_VIDEODRIVER", EnvironmentVariable("DISPLAY").empty() ? "offscreen" : "x11", /*replace=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
    setenv("https_proxy", "http://127.0.0.1:9", /*replace=*/1);
    setenv("no_proxy", "", /*replace=*/1);
}

double LoadAverage() {
    // If the system cannot tell the load, this 0 is what gets printed.
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

void Run(std::vector<std::string_view> arguments) {
    // `erase` both detects the flag and takes it out, so what remains must be names of sections.
    // The reference is to one of two constants, so it stays valid throughout.
    const Effort& effort = std::erase(arguments, "--brief") > 0 ? Brief : Full;
    // All names are checked before anything is measured, so a mistyped one fails at once and not
    // after a long section.
    for (const std::string_view name : arguments) {
        if (std::ranges::count(Sections, name, &Section::name) == 0)
            throw std::runtime_error(
                "usage: brightmere-bench [--brief] [frames] [growth] [launch] [window] [levels]");
    }
    // This has to come before the driver is printed and before any section starts a program that
    // inherits the variables.
    ArrangeEnvironment();
    fmt::print("Boards are 40 x 40 with 12 colours. Windows use the {} driver. The load average is {:.1f}.\n",
               EnvironmentVariable("SDL_VIDEODRIVER"), LoadAverage());
    for (const auto& [name, report] : Sections) {
        // Without names every section runs. The loop goes over the table, so a name given twice
        // still runs its section once.
        if (arguments.empty() || std::ranges::count(arguments, name) > 0) report(effort);
    }
    // Set against the load printed at the start, this shows whether the machine grew busier
    // meanwhile; the benchmark's own work counts in it too.
    fmt::print("\nThe load average is now {:.1f}.\n", LoadAverage());
}

}  // namespace
}  // namespace brightmere::bench

// The range leaves out the program's name. An exception, the one for wrong usage included, becomes
// a line on stderr and a failing status.
int main(int argc, char** argv) try {
    brightmere::bench::Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brightmere-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
