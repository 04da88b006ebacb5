// An SDL window with an OpenGL renderer: what both hosts draw into.
#pragma once

#include <string>

#include <SDL_render.h>

#include "engine/base/c_ptr.h"

namespace brightmere {

class GlWindow {
public:
    /// Starts SDL's video with one of `drivers`, a list such as "x11,wayland". It is never stopped: the GL
    /// driver does not free all it has, which a leak checker would report once the driver was unloaded.
    [[nodiscard]] static bool StartVideo(const std::string& drivers);

    /// The window starts hidden. Throws `std::runtime_error` with a line for the user.
    GlWindow(const std::string& title, SDL_Point size, Uint32 windowFlags, Uint32 rendererFlags);

    SDL_Window& Window() const { return *window_; }
    SDL_Renderer& Target() const { return *target_; }

private:
    CPtr<SDL_Window, SDL_DestroyWindow> window_;
    CPtr<SDL_Renderer, SDL_DestroyRenderer> target_;
};

}  // namespace brightmere
