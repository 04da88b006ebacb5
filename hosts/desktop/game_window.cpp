/*
 * Runs the game's frame loop in an SDL window, or shows a still notice there instead. Each turn of
 * the game loop drains the events, steps the engine by the time since the last frame, draws if the
 * picture is stale, and sleeps until the next frame is due. While minimized it only waits for
 * events. Both loops end on the window's closed flag or on a process-wide stop flag set by the
 * signal handlers.
 */
#include "hosts/desktop/game_window.h"

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/draw/pixels.h"
#include "engine/draw/sprite.h"
#include "engine/input/event_system.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "hosts/desktop/notice_picture.h"
#include "hosts/desktop/system_facts.h"

namespace brightmere {
namespace {

/// Leaves room for the title bar.
constexpr float ShareOfDisplay = 0.9f;
constexpr float SmallestShareOfScreen = 0.15f;
constexpr int DefaultFramesPerSecond = 60;
/// A signal does not end the wait for an event, so that wait is kept short.
constexpr int MinimizedWaitMilliseconds = 200;
constexpr int LargestIconPixels = 256;

// Written inside a signal handler, which may do little more than set a lock-free atomic. Nothing
// here clears it, so a loop entered afterwards runs no frames.
std::atomic<bool> stopRequested = false;

SDL_Point Rounded(Vec2 point) {
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

Vec2 ToVec2(SDL_Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Left to itself, SDL would settle for a driver that shows nothing.
std::string DisplayDrivers() {
    // A driver named in the environment wins over the choice below, which tries Wayland first and
    // falls back to X11.
    if (std::string chosen = EnvironmentVariable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    return EnvironmentVariable("WAYLAND_DISPLAY").empty() ? "x11" : "wayland,x11";
}

GlWindow OpenWindow(const std::string& title, Vec2 screenSize) {
    // SDL reads some hints only while video starts, so they are set before that.
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Rect display{};
    if (!GlWindow::StartVideo(DisplayDrivers()) || SDL_GetDisplayUsableBounds(0, &display) != 0) {
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
    }
    // On a usable area of 1920 by 1040, a 1080 by 1920 screen is fitted into 1728 by 936, and
    // opens about 526 wide and 936 high.
    const Rect fitted = Letterbox(screenSize, ToVec2({display.w, display.h}) * ShareOfDisplay);
    return {title, Rounded(fitted.Size()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
            SDL_RENDERER_PRESENTVSYNC};
}

bool IsModifier(SDL_Keycode key) {
    return (key >= SDLK_LCTRL && key <= SDLK_RGUI) || key == SDLK_MODE || key == SDLK_CAPSLOCK;
}

/// An input method or an on-screen keyboard shows only while there is something to type into.
void AllowTyping(bool allowed) {
    // Asked after every frame, so only a change is passed on to SDL.
    if (allowed == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    allowed ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

GameWindow::GameWindow(const std::string& title, Vec2 screenSize)
    : window_(OpenWindow(title, screenSize)), renderer_(window_.Target()) {
    const SDL_Point smallest = Rounded(screenSize * SmallestShareOfScreen);
    SDL_SetWindowMinimumSize(&window_.Window(), smallest.x, smallest.y);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = true; });
}

void GameWindow::SetIcon(const Sprite& icon) {
    const auto& pictures = icon.Pictures();
    const auto isSmall = [](const SpritePicture& picture) { return picture.width <= LargestIconPixels; };
    // The search stops short of the last picture, which is therefore the fallback: widths 1024 and
    // 512 give 512. The sprite must have at least one picture.
    Pixels pixels = Pixels::Decode(*std::find_if(pictures.begin(), pictures.end() - 1, isSmall));
    // The surface borrows the memory of `pixels`, which must outlive it. SDL copies the icon when
    // it is set.
    const CPtr<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.values.data(), pixels.width, pixels.height, 32, pixels.Pitch(), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(&window_.Window(), surface.get());
}

void GameWindow::Run(Engine& engine) {
    SDL_ShowWindow(&window_.Window());
    // Both times start here, so that loading done since the window was made does not count towards
    // the first frame.
    lastFrameAt_ = nextFrameAt_ = SteadyClock::now();
    // Events are handled before each test, so a close request ends the loop without another frame.
    for (HandleEvents(engine); !closed_ && !stopRequested; HandleEvents(engine)) {
        if (minimized_) {
            // With no event to fill in, SDL leaves the one that ends the wait in the queue, for
            // `HandleEvents` to take.
            SDL_WaitEventTimeout(nullptr, MinimizedWaitMilliseconds);
            continue;
        }
        RunFrame(engine);
        if (renderer_.IsStale()) Draw();
        AwaitNextFrame(engine.Clock().targetFrameRate);
    }
    engine.SetInBackground(true);
}

// A dismissal sets `closed_`, which nothing here resets, so this window runs no game frames
// afterwards.
void GameWindow::ShowUntilDismissed(const Notice& notice, const FontSet& fonts) {
    SDL_ShowWindow(&window_.Window());
    bool stale = true;
    while (!closed_ && !stopRequested) {
        // Drawn once, then again only after a window event such as a resize or an exposure.
        if (std::exchange(stale, false)) Present(notice, fonts);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, MinimizedWaitMilliseconds) == 0) continue;
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_KEYDOWN) {
            // A shift or an alt on its way to another window's shortcut is not an answer.
            if (event.key.repeat == 0 && !IsModifier(event.key.keysym.sym)) closed_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            stale = true;
        }
    }
}

void GameWindow::Present(const Notice& notice, const FontSet& fonts) {
    SDL_Point output{};
    SDL_GetRendererOutputSize(&window_.Target(), &output.x, &output.y);
    // No page can be drawn at this size. The next window event brings another try.
    if (output.x <= 0 || output.y <= 0) return;
    const Pixels page = DrawNotice(notice, output.x, output.y, fonts);
    const CPtr<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTexture(
        &window_.Target(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page.width, page.height));
    if (!texture) return;
    SDL_UpdateTexture(texture.get(), nullptr, page.values.data(), page.Pitch());
    // Clears any viewport left on the renderer, so the page covers the whole output.
    SDL_RenderSetViewport(&window_.Target(), nullptr);
    SDL_RenderCopy(&window_.Target(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(&window_.Target());
}

void GameWindow::HandleEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window, engine);
        } else {
            SDL_Point size{};
            // Sent in window units, as SDL's mouse positions are, and not in the pixels that
            // drawing uses. It is read per event because a resize may be among those just handled.
            SDL_GetWindowSize(&window_.Window(), &size.x, &size.y);
            input_.Report(event, ToVec2(size), engine.GetInput());
        }
    }
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetMinimized(true, engine); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimized(false, engine); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window's contents may be lost or the wrong size even though nothing in the game has
        // changed.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: renderer_.Invalidate(); break;
        default: break;
    }
}

void GameWindow::SetMinimized(bool minimized, Engine& engine) {
    // One action can bring several of these events, such as shown and then restored. Only a real
    // change reaches the engine.
    if (std::exchange(minimized_, minimized) == minimized) return;
    engine.SetInBackground(minimized);
    renderer_.Invalidate();
    // Time spent minimized is not a frame: after ten minutes away, the next step is not 600
    // seconds long.
    lastFrameAt_ = SteadyClock::now();
}

void GameWindow::RunFrame(Engine& engine) {
    const auto now = SteadyClock::now();
    engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrameAt_, now)).count());
    AllowTyping(engine.Events().Focus() != nullptr);
}

void GameWindow::Draw() {
    SDL_Point output{};
    SDL_GetRendererOutputSize(&window_.Target(), &output.x, &output.y);
    // An output of 1600 by 960 and a screen of 1080 by 1920 give a picture of 540 by 960, with 530
    // pixels free on either side.
    const SDL_Point size = Rounded(Letterbox(Screen::Size(), ToVec2(output)).Size());
    renderer_.Build({(output.x - size.x) / 2, (output.y - size.y) / 2, size.x, size.y});
    renderer_.Submit();
    SDL_RenderPresent(&window_.Target());
}

void GameWindow::AwaitNextFrame(int framesPerSecond) {
    // A target of zero or less means the default rate; dividing by it would fail.
    const auto period = SteadyClock::duration{std::chrono::seconds{1}} /
                        (framesPerSecond > 0 ? framesPerSecond : DefaultFramesPerSecond);
    // A late frame is not made up for by hurrying the next ones.
    nextFrameAt_ = std::max(nextFrameAt_ + period, SteadyClock::now());
    // At 60 frames a second the period is about 16.7 ms. A frame done 5 ms after the last deadline
    // sleeps for the remaining 11.7; one that took 40 does not sleep, and the next deadline counts
    // from now.
    std::this_thread::sleep_until(nextFrameAt_);
}

}  // namespace brightmere
