// A rectangle of palette keys: a level's finished picture, or the jewels that it starts with.
#pragma once

#include <map>
#include <string>

namespace brightmere::pack {

/// Stands where the picture has no cell.
constexpr char NoCell = '.';

/// How many there are of each colour, by palette key.
using KeyCounts = std::map<char, int>;

struct KeyGrid {
    int width = 0;
    /// Row after row, from the top. A cell is named by its index in here.
    std::string keys;

    int Size() const { return static_cast<int>(keys.size()); }
    int Height() const { return Size() / width; }

    KeyCounts Counts() const {
        KeyCounts counts;
        for (const char key : keys) {
            if (key != NoCell) ++counts[key];
        }
        return counts;
    }

    bool operator==(const KeyGrid&) const = default;
};

}  // namespace brightmere::pack
