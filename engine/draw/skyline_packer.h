// Finds room for rectangles in a square. It follows the outline of what has been placed, from the top down,
// so that a picture of any height fills the gap beside a taller one. Room is never given back.
#pragma once

#include <optional>
#include <vector>

#include <SDL_rect.h>

namespace brightmere {

class SkylinePacker {
public:
    explicit SkylinePacker(int side);

    int Side() const { return side_; }
    /// Absent when there is no room.
    std::optional<SDL_Rect> Place(int width, int height);

private:
    /// The lowest edge of what has been placed, from `x` for `width` pixels.
    struct Segment {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    /// Where a rectangle of `width` that starts at segment `first` would rest; absent when it would not fit.
    std::optional<int> RestingY(size_t first, int width, int height) const;

    int side_;
    std::vector<Segment> skyline_;
};

}  // namespace brightmere
