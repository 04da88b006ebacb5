// Turns a finished picture into the layout that its level starts with. Jewels are dealt in compact
// patches, each lying on seats of one colour, so that lifting a group opens one region for the next.
#pragma once

#include <cstdint>

#include "tools/pack/levels/key_grid.h"

namespace brightmere::pack {

struct ScrambleSettings {
    std::uint32_t seed = 1;
    /// The size that patches aim for; smaller makes a longer level.
    int patchCells = 12;
    /// Details of up to this many cells, such as eyes, start solved.
    int keptDetailCells = 0;
};

/// The picture's own jewels, one on every cell. The result is the same on every platform.
KeyGrid Scramble(const KeyGrid& picture, const ScrambleSettings& settings);

}  // namespace brightmere::pack
