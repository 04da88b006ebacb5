// Draws the scene without a display, pixel for pixel as a window of the same size would.
#pragma once

#include <filesystem>

#include "engine/draw/pixels.h"
#include "engine/draw/renderer.h"
#include "hosts/gl_window.h"

namespace brightmere {

/// Failures throw `std::runtime_error`.
class OffscreenDisplay {
public:
    OffscreenDisplay(int width, int height);

    const SDL_Rect& Viewport() const { return viewport_; }
    Renderer& GetRenderer() { return renderer_; }
    SDL_Renderer& Target() const { return window_.Target(); }

    /// Draws the scene as it is now, and reads it back.
    Pixels Capture();
    void SavePng(const std::filesystem::path& file);

private:
    SDL_Rect viewport_;
    GlWindow window_;
    Renderer renderer_;
};

}  // namespace brightmere
