/*
 * Finds groups by flooding the board or by walking the tray's sorted slots. Board floods match the
 * colour of the jewel on the root, while target regions match the colour that empty cells expect.
 * Flood does not test its root, so that check falls to whoever starts one.
 */
#include "game/rules/groups.h"

#include <algorithm>

#include "game/data/const.h"
#include "game/rules/move_order.h"
#include "game/rules/tray_packing.h"

namespace brightmere::rules {
namespace {

std::vector<GridPos> FloodColor(const Board& board, GridPos root, GridSet& taken) {
    const int colorId = board.At(root).jewelColorId;
    return Flood(root, taken, [&](GridPos at) {
        const Cell* cell = board.Find(at);
        return cell && cell->jewelColorId == colorId && cell->HoldsSelectableJewel();
    });
}

}  // namespace

std::vector<GridPos> GetBoardConnectedComponent(const Board& board, GridPos root) {
    const Cell* cell = board.Find(root);
    if (!cell || !cell->HoldsSelectableJewel()) return {};
    GridSet taken(board.Bounds());
    return FloodColor(board, root, taken);
}

std::vector<GridPos> TrayRun(const Board& board, GridPos root) {
    const std::vector<GridPos> slots = GetSortedUnlockedBufferCells(board);
    // A root that is not among the slots gets the index one past the end; both sides then start
    // closed and the run is the root alone.
    const auto rootIndex = std::ranges::find(slots, root) - slots.begin();
    const auto continuesRun = [&](std::ptrdiff_t index) {
        return index >= 0 && index < std::ssize(slots) &&
               board.At(slots[index]).jewelColorId == board.At(root).jewelColorId;
    };

    std::vector<GridPos> run{root};
    bool leftOpen = rootIndex < std::ssize(slots);
    bool rightOpen = leftOpen;
    // A side that has closed stays closed, so the run cannot leap over another colour. For colours
    // 5 7 7 7 5 and a root at index 2, step 1 adds indices 1 and 3, and step 2 closes both sides.
    for (int step = 1; leftOpen || rightOpen; ++step) {
        leftOpen = leftOpen && continuesRun(rootIndex - step);
        rightOpen = rightOpen && continuesRun(rootIndex + step);
        if (leftOpen) run.push_back(slots[rootIndex - step]);
        if (rightOpen) run.push_back(slots[rootIndex + step]);
    }
    return run;
}

std::vector<GridPos> TargetRegion(const Board& board, GridPos root, int colorId) {
    GridSet taken(board.Bounds());
    auto region = Flood(root, taken, [&](GridPos at) { return board.IsEmptySeatOf(at, colorId); });
    // Breadth-first order counts steps around gaps, so the region is sorted again by straight
    // distance from the root.
    std::ranges::sort(region, RadialOrder{root});
    return region;
}

bool IsSmallBoardSegment(int size) {
    return size >= 1 && size <= Const::BoardMoveSmallSegmentMaxJewels;
}

// Keeps a reference, so the board must outlive this object, and must not change meanwhile because
// stored sizes are not refreshed.
ComponentSizes::ComponentSizes(const Board& board)
    : board_(board), taken_(board.Bounds()), sizes_(board.Bounds()) {}

int ComponentSizes::GetCachedBoardComponentSize(GridPos at) {
    // A taken position also has a known size: one flood takes the whole group and stores its size
    // on each member.
    if (!taken_.Get(at)) {
        const auto component = FloodColor(board_, at, taken_);
        for (GridPos member : component) sizes_.Set(member, static_cast<int>(component.size()));
    }
    return sizes_.Get(at);
}

}  // namespace brightmere::rules
