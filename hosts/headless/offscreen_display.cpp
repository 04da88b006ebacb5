/*
 * Renders into a hidden window on SDL's offscreen video driver and reads the pixels back, for use
 * in memory or as a PNG. Each capture builds and submits the scene afresh.
 */
#include "hosts/headless/offscreen_display.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace brightmere {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    // SDL keeps only its latest error, so this has to run right after the failing call.
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

GlWindow OpenOffscreen(int width, int height) {
    if (!GlWindow::StartVideo("offscreen")) Fail("cannot draw offscreen");
    return {"", {width, height}, 0, 0};
}

}  // namespace

OffscreenDisplay::OffscreenDisplay(int width, int height)
    : viewport_{0, 0, width, height}, window_(OpenOffscreen(width, height)), renderer_(window_.Target()) {}

Pixels OffscreenDisplay::Capture() {
    renderer_.Build(viewport_);
    renderer_.Submit();
    Pixels pixels = Pixels::Blank(viewport_.w, viewport_.h);
    if (SDL_RenderReadPixels(&Target(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.values.data(),
                             pixels.Pitch()) != 0) {
        Fail("cannot read the picture back");
    }
    return pixels;
}

void OffscreenDisplay::SavePng(const std::filesystem::path& file) {
    Pixels pixels = Capture();
    // The surface borrows the pixel memory, so the pixels must outlive it. Reading them as XRGB
    // ignores alpha and leaves the PNG opaque.
    const CPtr<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.values.data(), pixels.width, pixels.height, 32, pixels.Pitch(), SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("cannot write " + file.string());
}

}  // namespace brightmere
