// Finds room for rectangles in a square, in rows of about equal height. Room is never given back.
#pragma once

#include <optional>
#include <vector>

#include <SDL_rect.h>

namespace brightmere {

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    int Side() const { return side_; }
    /// Absent when there is no room.
    std::optional<SDL_Rect> Place(int width, int height);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    int side_;
    int usedHeight_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace brightmere
