// The game in a desktop window.

#include <csignal>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "app/command_line.h"
#include "app/start_scene.h"
#include "app/version.h"
#include "engine/assets/built_in_resources.h"
#include "engine/draw/sprite.h"
#include "engine/runtime/engine.h"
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

void Play(const EngineOptions& options) {
    // A file size limit must fail a save as a full disk does, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Whatever can stop the game from showing is tried before the data directory is touched.
    BuiltInResources::Verify(options.resourceDir);
    GameWindow window(options.productName,
                      {static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)});
    DesktopHost host;
    Engine engine(host, options);
    if (const auto icon = BuiltInResources::Current().Load<Sprite>("app_icon")) window.SetIcon(*icon);
    StartGame();
    window.Run(engine);
}

void Run(const CommandLine& line) {
    if (line.help) {
        fmt::print("{}", CommandLine::Help());
    } else if (line.version) {
        fmt::print("{} {}\n", ProgramName, ShippedVersion());
    } else {
        Play(OptionsFor(line));
    }
}

}  // namespace
}  // namespace brightmere

int main(int argc, char** argv) {
    using namespace brightmere;
    try {
        Run(CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc)));
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{0}: {1}; try {0} --help\n", ProgramName, error.what());
        return UsageExitStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ProgramName, error.what());
        return EXIT_FAILURE;
    }
}
