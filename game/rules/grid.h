// Dense tables over grid positions, and the flood fill that every "touching" rule is made of.
#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

#include "game/data/grid_pos.h"

namespace brightmere::rules {

/// A rectangle of positions, both corners included. It starts empty.
struct GridBounds {
    GridPos min{0, 0};
    GridPos max{-1, -1};

    int Width() const { return max.x - min.x + 1; }
    int Height() const { return max.y - min.y + 1; }
    bool IsEmpty() const { return Width() <= 0; }
    bool Contains(GridPos at) const {
        return at.x >= min.x && at.x <= max.x && at.y >= min.y && at.y <= max.y;
    }

    void Include(GridPos at) {
        if (IsEmpty()) min = max = at;
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
    }
};

/// A value for each position. Positions that were never set, also those out of bounds, read as `absent`.
template <class T>
class GridMap {
public:
    GridMap() = default;
    explicit GridMap(GridBounds bounds, T absent = {})
        : bounds_(bounds), absent_(absent), values_(bounds.Width() * bounds.Height(), absent) {}

    T Get(GridPos at) const { return bounds_.Contains(at) ? values_[IndexOf(at)] : absent_; }

    void Set(GridPos at, T value) {
        assert(bounds_.Contains(at));
        values_[IndexOf(at)] = value;
    }

private:
    int IndexOf(GridPos at) const { return (at.y - bounds_.min.y) * bounds_.Width() + at.x - bounds_.min.x; }

    GridBounds bounds_;
    T absent_{};
    std::vector<T> values_;
};

using GridSet = GridMap<bool>;

/// `root` and every position that `belongs` and touches it, diagonals included, in breadth-first order.
/// Positions in `taken` are passed over and those found are added to it, so floods can share one set.
template <class Predicate>
std::vector<GridPos> Flood(GridPos root, GridSet& taken, Predicate belongs) {
    std::vector<GridPos> found{root};
    taken.Set(root, true);
    for (std::size_t next = 0; next < found.size(); ++next) {
        const GridPos from = found[next];
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const GridPos at{from.x + dx, from.y + dy};
                if (taken.Get(at) || !belongs(at)) continue;
                taken.Set(at, true);
                found.push_back(at);
            }
        }
    }
    return found;
}

}  // namespace brightmere::rules
