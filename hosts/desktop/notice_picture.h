// A page of text that stands in the window in place of the game, for what the player has to read before the
// window closes. It needs no engine: it is drawn straight from the fonts.
#pragma once

#include <string>

#include "engine/draw/pixels.h"

namespace brightmere {

class FontSet;

struct Notice {
    std::string title;
    /// What happened, and what the player can do about it.
    std::string body;
    /// In smaller print, such as a folder's path; it may break anywhere.
    std::string details;
    /// How to close it.
    std::string dismiss;

    bool operator==(const Notice&) const = default;
};

/// The notice, laid out to fill a picture of that size in pixels.
Pixels DrawNotice(const Notice& notice, int width, int height, const FontSet& fonts);

}  // namespace brightmere
