// Makes the seat, the movable jewel and the completed jewel of every palette colour from three templates,
// by filling in their {{placeholders}}; docs/art.md lists them.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/pack/art/drawing.h"

namespace brightmere::pack {

/// `seat_<id>`, `select_<id>` and `complete_<id>` for each colour of `paletteFile`.
std::vector<Drawing> JewelDrawings(const std::filesystem::path& templateDir,
                                   const std::filesystem::path& paletteFile);

}  // namespace brightmere::pack
