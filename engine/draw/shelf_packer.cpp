/*
 * Each rectangle goes at the right end of the first shelf that suits it, and a new shelf opens
 * below the others only when none does.
 */
#include "engine/draw/shelf_packer.h"

#include <algorithm>

namespace brightmere {
namespace {

/// Shelves come in steps of this height, so that glyphs of nearly one size share them.
constexpr int ShelfStepPixels = 8;

}  // namespace

std::optional<SDL_Rect> ShelfPacker::Place(int width, int height) {
    const int shelfHeight = (height + ShelfStepPixels - 1) / ShelfStepPixels * ShelfStepPixels;
    const bool canAddShelf = width <= side_ && usedHeight_ + shelfHeight <= side_;
    // While a shelf can still be added, much taller ones are passed over: height 17 rounds up to
    // 24 and accepts shelves up to 36. After that, height no longer rules one out.
    const int tallestWorthUsing = canAddShelf ? shelfHeight * 3 / 2 : side_;

    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& it) {
        return it.height >= height && it.height <= tallestWorthUsing && it.usedWidth + width <= side_;
    });
    if (shelf == shelves_.end()) {
        if (!canAddShelf) return std::nullopt;
        shelf = shelves_.insert(shelf, {.y = usedHeight_, .height = shelfHeight});
        usedHeight_ += shelfHeight;
    }
    const SDL_Rect place{shelf->usedWidth, shelf->y, width, height};
    shelf->usedWidth += width;
    return place;
}

}  // namespace brightmere
