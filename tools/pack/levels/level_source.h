// The readable source of one level, and the checks that keep an unplayable one out of the package.
// docs/levels.md describes the format.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "tools/pack/levels/key_grid.h"
#include "tools/pack/levels/scramble.h"

namespace brightmere::pack {

struct LevelSource {
    int difficulty = 1;
    ScrambleSettings scramble;
    KeyGrid picture;
    /// A starting layout made by hand, which takes the place of the scramble.
    std::optional<KeyGrid> start;
};

/// Reads a source whose grids are drawn with `paletteKeys`. `normalPicture` is what "picture: normal"
/// stands for, and null where that is not allowed. Throws a PackError that names the file and the line.
LevelSource ReadLevelSource(const std::filesystem::path& path, std::string_view paletteKeys,
                            const KeyGrid* normalPicture);

}  // namespace brightmere::pack
