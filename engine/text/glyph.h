// One shape of one of the game's fonts.
#pragma once

#include <cstdint>

namespace brightmere {

struct Glyph {
    /// Its font's place in the order of fallback.
    uint16_t font = 0;
    uint16_t index = 0;

    bool operator==(const Glyph&) const = default;
    uint32_t Key() const { return uint32_t{font} << 16U | index; }
};

}  // namespace brightmere
