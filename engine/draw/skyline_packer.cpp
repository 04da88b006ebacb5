/*
 * Keeps the outline as segments from left to right and puts each rectangle where its bottom edge
 * has the smallest y. Place tries every segment as a left edge through RestingY, then rewrites the
 * outline under the winner. The segments adjoin, together span the whole side, and no two
 * neighbours share a height.
 */
#include "engine/draw/skyline_packer.h"

#include <algorithm>
#include <iterator>

namespace brightmere {

SkylinePacker::SkylinePacker(int side) : side_(side) {
    if (side > 0) skyline_.push_back({.x = 0, .y = 0, .width = side});
}

std::optional<int> SkylinePacker::RestingY(size_t first, int width, int height) const {
    if (skyline_[first].x + width > side_) return std::nullopt;
    int y = 0;
    // The check above keeps the span within the side, which the segments cover, so the index stays
    // in range.
    for (size_t i = first, covered = 0; covered < static_cast<size_t>(width);
         covered += skyline_[i++].width) {
        y = std::max(y, skyline_[i].y);
    }
    if (y + height > side_) return std::nullopt;
    return y;
}

std::optional<SDL_Rect> SkylinePacker::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > side_ || height > side_) return std::nullopt;

    // The place whose bottom is highest; of two, the one that leaves the narrower gap.
    size_t best = skyline_.size();
    int bestBottom = 0;
    int bestGap = 0;
    for (size_t i = 0; i < skyline_.size(); ++i) {
        const auto y = RestingY(i, width, height);
        if (!y) continue;
        const int bottom = *y + height;
        const int gap = skyline_[i].width - width;
        // A full tie keeps the earlier segment, so the leftmost place wins.
        if (best == skyline_.size() || bottom < bestBottom || (bottom == bestBottom && gap < bestGap)) {
            best = i;
            bestBottom = bottom;
            bestGap = gap;
        }
    }
    if (best == skyline_.size()) return std::nullopt;

    const SDL_Rect place{skyline_[best].x, bestBottom - height, width, height};
    // The new segment covers the start of those it rests on.
    const int end = place.x + width;
    auto next = skyline_.begin() + static_cast<ptrdiff_t>(best);
    while (next != skyline_.end() && next->x + next->width <= end) next = skyline_.erase(next);
    if (next != skyline_.end() && next->x < end) {
        // The width shrinks first because it needs the old x: a segment at 10 of width 30, covered
        // up to 25, becomes one at 25 of width 15.
        next->width -= end - next->x;
        next->x = end;
    }
    next = skyline_.insert(next, {.x = place.x, .y = bestBottom, .width = width});
    // Neighbours at one height are one segment.
    if (next != skyline_.begin() && std::prev(next)->y == next->y) {
        std::prev(next)->width += next->width;
        next = std::prev(skyline_.erase(next));
    }
    if (std::next(next) != skyline_.end() && std::next(next)->y == next->y) {
        next->width += std::next(next)->width;
        skyline_.erase(std::next(next));
    }
    return place;
}

}  // namespace brightmere
