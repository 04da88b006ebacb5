/*
 * Plays the game in a desktop window and measures its processor share at rest and minimised, and
 * its peak memory. PlayInWindow does this in a child process, where the window's loop keeps the
 * thread that made the engine while Script runs on a second one. The script reaches the game
 * through tasks posted to the main thread and the window through SDL events. Its last act is to
 * ask the window to quit, after which its figures are collected.
 */
#include "tools/bench/window_run.h"

#include <future>
#include <stdexcept>
#include <thread>

#include <SDL_events.h>
#include <nlohmann/json.hpp>

#include "app/start_scene.h"
#include "app/version.h"
#include "engine/base/scope_exit.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/tasks/threads.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/game_window.h"
#include "hosts/desktop/system_facts.h"
#include "tools/bench/profile.h"
#include "tools/bench/stopwatch.h"
#include "tools/drive/set_up.h"
#include "tools/drive/solver.h"

namespace brightmere::bench {

// Has to stand in the type's own namespace, where the JSON library looks for the conversions. They
// carry the figures out of the child process and back.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WindowFigures, processorAtRest, processorMinimized, peakMebibytes)

namespace {

using drive::GameState;
using Seconds = std::chrono::duration<double>;

constexpr Seconds Patience{120};
constexpr Seconds BetweenLooks{0.2};
/// Longer than any entrance.
constexpr Seconds Settling{1.5};

/// The script has a thread of its own, because a minimised game runs no frames.
template <class Work>
auto InNextFrame(Work work) {
    // Shared with the posted function, so that the task still exists if frames resume after this
    // call has given up.
    const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    MainThread::Post([task] { (*task)(); });
    if (result.wait_for(Patience) != std::future_status::ready)
        throw std::runtime_error("frames have stopped");
    // Also rethrows here, on the script's thread, what `work` threw.
    return result.get();
}

void TapUntil(bool (*isDone)(const GameState&), std::optional<Vec2> (*nextTap)(const GameState&)) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (GameState state; !isDone(state = InNextFrame(drive::ReadGameState));) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the game does not go on");
        if (const auto at = nextTap(state)) {
            // InNextFrame waits for its task, so the finger is down before the lift is posted.
            InNextFrame([at] { Engine::Current().GetInput().FingerDown(0, drive::FlipScreenY(*at)); });
            InNextFrame([] { Engine::Current().GetInput().FingerUp(0); });
        }
        std::this_thread::sleep_for(BetweenLooks);
    }
}

// Gives no tap while jewels are moving, and TapUntil then looks again. IsPlaying comes first
// because it makes sure that there is a board.
std::optional<Vec2> WayToWin(const GameState& state) {
    return IsPlaying(state) && state.board->moving == 0 ? drive::NextTap(*state.board) : std::nullopt;
}

// This tells the game of a change without making it: the window itself is not minimised. SDL
// allows events to be pushed from any thread.
void SendToWindow(Uint32 type, Uint8 windowEvent = SDL_WINDOWEVENT_NONE) {
    SDL_Event event{.window = {.type = type, .event = windowEvent}};
    SDL_PushEvent(&event);
}

double ProcessorShareOver(Seconds time) {
    const double before = ProcessorSecondsWithoutSound();
    const double milliseconds = MillisecondsOf([&] { std::this_thread::sleep_for(time); });
    // Divides by the time that really passed, as a sleep may run long. 0.05 s used in 2000 ms
    // gives 0.025; several busy threads can bring it above 1.
    return (ProcessorSecondsWithoutSound() - before) * 1000 / milliseconds;
}

WindowFigures Script(Seconds rest) {
    // Made first, so that the window is told to quit even when a step below throws; `play`
    // collects the error after its loop.
    const ScopeExit close([] { SendToWindow(SDL_QUIT); });
    WindowFigures figures;
    // Waits for the banner too, so that its loading does not count as rest.
    TapUntil([](const GameState& state) { return IsPlaying(state) && state.banner; }, WayIntoPlay);
    std::this_thread::sleep_for(Settling);
    figures.processorAtRest = ProcessorShareOver(rest);

    SendToWindow(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // A plain sleep lets the event arrive; InNextFrame would wait in vain while minimised.
    std::this_thread::sleep_for(BetweenLooks);
    figures.processorMinimized = ProcessorShareOver(rest);
    // Must come before the next TapUntil, which needs frames.
    SendToWindow(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);

    TapUntil(IsPlaying, WayIntoPlay);
    // Ends once a button that leads on shows and no ad is up, as after a win.
    TapUntil([](const GameState& state) { return !state.ad && WayIntoPlay(state); }, WayToWin);
    figures.peakMebibytes = PeakMebibytes();
    return figures;
}

}  // namespace

WindowFigures PlayInWindow(int side, double restSeconds) {
    // Made before the fork, so the parent owns the directory and removes it after the child has
    // ended.
    const Profile profile(Board{side, Start::NearlySolved});
    const drive::Options& options = profile.Options();
    const auto play = [&] {
        GameWindow window("Bench", Vec2(options.screen.width, options.screen.height));
        DesktopHost host;
        Engine engine(host, {.version = ShippedVersion(),
                             .dataDir = options.dataDir,
                             .resourceDir = InstalledResourceDir("brightmere")});
        // The preferences and levels have to be in place before the game starts.
        drive::StorePreferences(*options.prefsFile);
        drive::ReplaceLevels(*options.levelsDir);
        StartGame();
        auto figures = std::async(std::launch::async, Script, Seconds{restSeconds});
        // Keeps this thread until the window quits; tasks that the script posts earlier wait for
        // its frames.
        window.Run(engine);
        return figures.get();
    };
    return InChildProcess(play).get<WindowFigures>();
}

}  // namespace brightmere::bench
