/*
 * Copies a window's pixels into memory over a display connection of its own, which closes when the
 * capture ends. CaptureWindow fills a Screenshot, and the Screenshot's methods work on that copy
 * alone, so the window may be gone by then.
 */
#include "tests/hosts/window_capture.h"

#include <algorithm>

#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/base/c_ptr.h"

namespace brightmere::testing {
namespace {

/// Xlib's own is a macro.
void DestroyImage(XImage* image) {
    XDestroyImage(image);
}

}  // namespace

double Screenshot::ShareOf(const std::function<bool(uint32_t)>& isWanted) const {
    // An empty capture would otherwise divide zero by zero and give NaN.
    if (pixels.empty()) return 0;
    return static_cast<double>(std::ranges::count_if(pixels, isWanted)) / static_cast<double>(pixels.size());
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels instead of copying them, so they must outlive it. The pitch
    // is in bytes, four to a pixel.
    const CPtr<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGB888));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Screenshot CaptureWindow(const std::string& display, unsigned long window) {
    const CPtr<Display, XCloseDisplay> connection(XOpenDisplay(display.c_str()));
    XWindowAttributes attributes{};
    if (!connection || XGetWindowAttributes(connection.get(), window, &attributes) == 0) return {};
    const CPtr<XImage, DestroyImage> image(
        XGetImage(connection.get(), window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
    if (!image) return {};
    Screenshot shot{attributes.width, attributes.height, {}};
    shot.pixels.reserve(static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height));
    for (int y = 0; y < shot.height; ++y) {
        // The mask drops what lies above the 24 colour bits, such as an alpha byte.
        for (int x = 0; x < shot.width; ++x)
            shot.pixels.push_back(static_cast<uint32_t>(XGetPixel(image.get(), x, y)) & 0xFFFFFFU);
    }
    return shot;
}

}  // namespace brightmere::testing
