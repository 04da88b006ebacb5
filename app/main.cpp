// The game in a desktop window.

#include <csignal>
#include <cstdlib>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "app/command_line.h"
#include "app/refusal_notice.h"
#include "app/start_scene.h"
#include "app/version.h"
#include "engine/assets/built_in_resources.h"
#include "engine/draw/sprite.h"
#include "engine/platform/start_refusal.h"
#include "engine/runtime/engine.h"
#include "engine/text/font_set.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/game_window.h"
#include "hosts/desktop/system_facts.h"

namespace brightmere {
namespace {

constexpr std::string_view ProgramName = "brightmere";
constexpr int UsageExitStatus = 2;

EngineOptions OptionsFor(const CommandLine& line) {
    EngineOptions options{.version = ShippedVersion(),
                          .dataDir = line.dataDir ? *line.dataDir : UserDataDir(ProgramName),
                          .resourceDir = InstalledResourceDir(ProgramName)};
    if (line.screen) {
        options.screenWidth = line.screen->width;
        options.screenHeight = line.screen->height;
    }
    return options;
}

/// A player who started the game from a desktop has no terminal to read, so the window says it too.
void Refuse(GameWindow& window, const StartRefusal& refusal, const EngineOptions& options) {
    fmt::print(stderr, "{}: {}\n", ProgramName, refusal.what());
    const BuiltInResources resources(options.resourceDir);
    const FontSet fonts(resources.FontFiles());
    window.ShowUntilDismissed(NoticeOf(refusal, RefusalTerms(options.resourceDir, refusal, DescribeDevice())),
                              fonts);
}

int Play(const EngineOptions& options) {
    // A file size limit must fail a save as a full disk does, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Whatever can stop the game from showing is tried before the data directory is touched.
    BuiltInResources::Verify(options.resourceDir);
    GameWindow window(options.productName,
                      {static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)});
    DesktopHost host;
    std::optional<Engine> engine;
    try {
        engine.emplace(host, options);
    } catch (const StartRefusal& refusal) {
        Refuse(window, refusal, options);
        return EXIT_FAILURE;
    }
    if (const auto icon = BuiltInResources::Current().Load<Sprite>("app_icon")) window.SetIcon(*icon);
    StartGame();
    window.Run(*engine);
    return EXIT_SUCCESS;
}

int Run(const CommandLine& line) {
    if (line.help) {
        fmt::print("{}", CommandLine::Help());
    } else if (line.version) {
        fmt::print("{} {}\n", ProgramName, ShippedVersion());
    } else {
        return Play(OptionsFor(line));
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brightmere

int main(int argc, char** argv) {
    using namespace brightmere;
    try {
        return Run(CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc)));
    } catch (const UsageError& error) {
        fmt::print(stderr, "{0}: {1}; try {0} --help\n", ProgramName, error.what());
        return UsageExitStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ProgramName, error.what());
        return EXIT_FAILURE;
    }
}
