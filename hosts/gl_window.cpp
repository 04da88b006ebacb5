#include "hosts/gl_window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace brightmere {

bool GlWindow::StartVideo(const std::string& drivers) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Asking for what the renderer will want spares it from making the window a second time.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Holds the driver in memory between windows; a failure shows again when a window is made.
    SDL_GL_LoadLibrary(nullptr);
    return true;
}

GlWindow::GlWindow(const std::string& title, SDL_Point size, Uint32 windowFlags, Uint32 rendererFlags)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               windowFlags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    // SDL's software renderer neither filters nor blends premultiplied colours.
    if (window_)
        target_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags | SDL_RENDERER_ACCELERATED));
    if (!target_) throw std::runtime_error(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
}

}  // namespace brightmere
