// A drawing is the SVG text of one sprite. Its root element declares the sprite's size, its nine-slice
// border and the sizes at which it is rendered; docs/art.md lists the attributes.
#pragma once

#include <filesystem>
#include <string>

#include "tools/pack/stages.h"

namespace brightmere::pack {

struct Drawing {
    /// The name of the sprite.
    std::string name;
    /// The source to blame in a message; for a jewel, its template.
    std::filesystem::path file;
    std::string svg;
};

/// The sprite that the root element declares, its pictures sized but not yet rendered.
BakedSprite DeclaredSprite(const Drawing& drawing);

}  // namespace brightmere::pack
