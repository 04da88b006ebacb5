// The game's resizable window and its frame loop. The screen keeps its shape in the middle of the window,
// and is drawn at the display's real resolution.
#pragma once

#include <chrono>
#include <string>

#include "engine/draw/renderer.h"
#include "hosts/desktop/window_input.h"
#include "hosts/gl_window.h"

namespace brightmere {

class Engine;
class FontSet;
class Sprite;
struct Notice;

class GameWindow {
public:
    /// From here on SIGINT and SIGTERM count as closing the window. Throws `std::runtime_error` with a line
    /// for the user when there is no display to open it on.
    GameWindow(const std::string& title, Vec2 screenSize);

    void SetIcon(const Sprite& icon);
    /// Shows the window and runs frames until it is closed, which leaves the engine in the background.
    void Run(Engine& engine);
    /// Shows `notice` in the window, in place of a game, until the window is closed or a key is pressed.
    void ShowUntilDismissed(const Notice& notice, const FontSet& fonts);

private:
    using SteadyClock = std::chrono::steady_clock;

    void HandleEvents(Engine& engine);
    void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine);
    void SetMinimized(bool minimized, Engine& engine);
    void RunFrame(Engine& engine);
    void Draw();
    void AwaitNextFrame(int framesPerSecond);
    void Present(const Notice& notice, const FontSet& fonts);

    GlWindow window_;
    Renderer renderer_;
    WindowInput input_;
    SteadyClock::time_point lastFrameAt_;
    SteadyClock::time_point nextFrameAt_;
    bool minimized_ = false;
    bool closed_ = false;
};

}  // namespace brightmere
