/*
 * Orders a selection by distance and angle, by the colour of the cells underneath, or by detached
 * pieces with the smallest first. A fresh selection gets the order of its mode. Later moves may
 * replace that with the piece order, which is used only when there are at least two pieces and the
 * smallest is small. The sort keys separate distinct cells, so the result does not hang on the
 * sort being stable.
 */
#include "game/rules/move_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "game/rules/groups.h"

namespace brightmere::rules {
namespace {

using Segment = std::vector<GridPos>;

constexpr float DegreesPerRadian = 57.29578f;

int SqrDistance(GridPos a, GridPos b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

std::vector<GridPos> Concatenated(const std::vector<Segment>& segments) {
    std::vector<GridPos> order;
    for (const Segment& segment : segments) order.insert(order.end(), segment.begin(), segment.end());
    return order;
}

// Lists the accepted modes instead of excluding one, so that an unknown value never gets the
// small-segment order.
bool UsesGroup0StyleJewelPriority(JewelPriorityMode mode) {
    return mode == JewelPriorityMode::Radial || mode == JewelPriorityMode::FirstRowRadial;
}

GridPos GetSelectedJewelsFirstRowFirstGridPosition(std::span<const GridPos> selection) {
    return selection.empty() ? GridPos{} : std::ranges::min(selection, InReadingOrder);
}

GridPos ResolveJewelPrioritySortOrigin(std::span<const GridPos> selection, GridPos clickOrigin,
                                       JewelPriorityMode mode) {
    return mode == JewelPriorityMode::FirstRowRadial ? GetSelectedJewelsFirstRowFirstGridPosition(selection)
                                                     : clickOrigin;
}

void SortSelectedBoardJewelsRadial(std::vector<GridPos>& selection, GridPos origin) {
    std::ranges::sort(selection, RadialOrder{origin});
}

int GetMinSqrDistToOrigin(std::span<const GridPos> group, GridPos origin) {
    int nearest = std::numeric_limits<int>::max();
    for (GridPos at : group) nearest = std::min(nearest, SqrDistance(at, origin));
    return nearest;
}

// Groups by the colour that the cell beneath each jewel expects, not by the jewel's own colour.
// The group with the nearest member comes first.
void SortSelectedBoardJewelsByCellColorGroups(const Board& board, std::vector<GridPos>& selection,
                                              GridPos origin) {
    std::map<int, Segment> byCellColor;
    for (GridPos at : selection) byCellColor[board.At(at).expectedColorId].push_back(at);
    std::vector<Segment> groups;
    for (auto& [colorId, group] : byCellColor) {
        SortSelectedBoardJewelsRadial(group, origin);
        groups.push_back(std::move(group));
    }
    std::ranges::sort(groups, {}, [origin](const Segment& group) {
        // The group was sorted just above, so its front is its nearest member and gives the angle
        // that settles equal distances.
        return std::tuple(GetMinSqrDistToOrigin(group, origin), GetMappedAngle(group.front(), origin));
    });
    selection = Concatenated(groups);
}

// Splits the selection into touching pieces, diagonals included, and keeps the source order within
// each. If A and B touch and C stands apart, the order A, C, B gives the pieces A, B and C.
std::vector<Segment> PartitionBoardJewelsIntoSegmentsSelectionOrder(std::span<const GridPos> sourceOrder) {
    GridBounds bounds;
    for (GridPos at : sourceOrder) bounds.Include(at);
    GridSet selected(bounds);
    for (GridPos at : sourceOrder) selected.Set(at, true);

    std::vector<Segment> segments;
    GridSet taken(bounds);
    GridMap<std::size_t> segmentOf(bounds);
    for (GridPos at : sourceOrder) {
        if (!taken.Get(at)) {
            for (GridPos member : Flood(at, taken, [&](GridPos next) { return selected.Get(next); })) {
                // The new piece is appended only after this loop, so the current size is already
                // its index.
                segmentOf.Set(member, segments.size());
            }
            segments.emplace_back();
        }
        // Filling from the source order, not from the flood, is what preserves the earlier sort
        // inside a piece.
        segments[segmentOf.Get(at)].push_back(at);
    }
    return segments;
}

// Pieces share no cell, so their topmost, leftmost cells differ and two pieces of equal size still
// have a fixed order.
auto SegmentStableSortKey(const Segment& segment) {
    const GridPos first = GetSelectedJewelsFirstRowFirstGridPosition(segment);
    return std::tuple(first.y, first.x);
}

bool CompareBoardSelectionSegmentsForMovePriority(const Segment& a, const Segment& b) {
    return a.size() != b.size() ? a.size() < b.size() : SegmentStableSortKey(a) < SegmentStableSortKey(b);
}

}  // namespace

// Rows grow downwards, so y is flipped. Taking 90 from the usual angle puts zero at the top: a
// cell to the left gives 180 - 90 = 90, one below gives -90 - 90 = -180, which wraps to 180, and
// one to the right gives 270.
float GetMappedAngle(GridPos cellPos, GridPos centerPos) {
    const auto up = static_cast<float>(centerPos.y - cellPos.y);
    const auto right = static_cast<float>(cellPos.x - centerPos.x);
    // Straight up is the seam of the circle: a rounding error there would sort the first cell last.
    if (right == 0 && up > 0) return 0;
    const float angle = std::atan2(up, right) * DegreesPerRadian - 90;
    return angle < 0 ? angle + 360 : angle;
}

// Distances are compared as squared integers, so ties are exact and the angle is computed only for
// them. From (0, 0), (0, -1) precedes (-1, 0), with angles 0 and 90.
bool RadialOrder::operator()(GridPos a, GridPos b) const {
    const int toA = SqrDistance(a, origin);
    const int toB = SqrDistance(b, origin);
    return toA != toB ? toA < toB : GetMappedAngle(a, origin) < GetMappedAngle(b, origin);
}

bool InReadingOrder(GridPos a, GridPos b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

void ApplyJewelPrioritySelectionSort(const Board& board, std::vector<GridPos>& selection, GridPos clickOrigin,
                                     JewelPriorityMode mode) {
    const GridPos origin = ResolveJewelPrioritySortOrigin(selection, clickOrigin, mode);
    if (mode == JewelPriorityMode::ByCellColorGroups) {
        SortSelectedBoardJewelsByCellColorGroups(board, selection, origin);
    } else {
        SortSelectedBoardJewelsRadial(selection, origin);
    }
}

void ApplyTrayTargetJewelOrdering(const Board& board, std::vector<GridPos>& selection,
                                  JewelPriorityMode mode) {
    // The empty check protects front() below.
    if (selection.empty() || !UsesGroup0StyleJewelPriority(mode)) return;
    if (auto order = TryBuildSmallSegmentPriorityOrderOrNull(selection)) {
        selection = std::move(*order);
    } else {
        // The current first jewel serves as the click origin. It is passed by value, so sorting
        // the vector does not disturb it.
        ApplyJewelPrioritySelectionSort(board, selection, selection.front(), mode);
    }
}

void ApplyBoardOriginBatchJewelOrdering(std::vector<GridPos>& selection, JewelPriorityMode mode, int streak) {
    // The first move, with a streak of 0, keeps the order in which the selection was made.
    if (streak == 0 || !UsesGroup0StyleJewelPriority(mode)) return;
    if (auto order = TryBuildSmallSegmentPriorityOrderOrNull(selection)) selection = std::move(*order);
}

std::optional<std::vector<GridPos>> TryBuildSmallSegmentPriorityOrderOrNull(
    std::span<const GridPos> sourceOrder) {
    auto segments = PartitionBoardJewelsIntoSegmentsSelectionOrder(sourceOrder);
    if (segments.size() < 2) return std::nullopt;
    std::ranges::sort(segments, CompareBoardSelectionSegmentsForMovePriority);
    // After the sort the front piece is the smallest, so testing it alone shows whether any piece
    // is small. Sizes 5, 1 and 3 come out as 1, 3, 5.
    if (!IsSmallBoardSegment(static_cast<int>(segments.front().size()))) return std::nullopt;
    return Concatenated(segments);
}

}  // namespace brightmere::rules
