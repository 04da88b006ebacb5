// The yardstick for starting and for memory: opens a window like the game's, draws the frame in a file for
// about a second, and ends.

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "hosts/gl_window.h"
#include "tools/bench/bare/bare_frame.h"

namespace brightmere::bench {
namespace {

constexpr int Frames = 60;

void Show(BareFrame frame) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    SDL_Rect display{};
    if (!GlWindow::StartVideo(driver ? driver : "") || SDL_GetDisplayUsableBounds(0, &display) != 0)
        throw std::runtime_error(SDL_GetError());
    const int height = display.h * 9 / 10;
    const GlWindow window("Bare", {height * frame.size.x / frame.size.y, height}, SDL_WINDOW_ALLOW_HIGHDPI,
                          SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderSetLogicalSize(&window.Target(), frame.size.x, frame.size.y);
    frame.MakeTextures(window.Target());
    SDL_ShowWindow(&window.Window());
    for (int i = 0; i < Frames; ++i) {
        SDL_PumpEvents();
        frame.Draw(window.Target());
        SDL_RenderPresent(&window.Target());
    }
}

}  // namespace
}  // namespace brightmere::bench

int main(int argc, char** argv) try {
    using namespace brightmere::bench;
    if (argc != 2) throw std::runtime_error("give it the file of a frame");
    Show(BareFrame::Load(argv[1]));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brightmere-bare: {}\n", error.what());
    return EXIT_FAILURE;
}
