/*
 * Turns a tap in pixels into a board cell or tray slot by ranking the distances to cell centres. A
 * board selection runs through three searches that share one cache of group sizes, and the first
 * to find something wins. Targets and tray slots need a single pass over the cells. Equal
 * distances are settled by cell order, which makes the direction of each tie rule matter.
 */
#include "game/rules/hit_ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/const.h"
#include "game/rules/groups.h"

namespace brightmere::rules {
namespace {

/// Distances this close are a tie, so that the order of the cells settles it and rounding does not.
constexpr float TiePx = 0.002f;

/// The best of the candidates offered so far; the lower rank wins.
struct Nearest {
    std::optional<GridPos> at;
    // Starts at the largest float, so the first candidate within any ordinary distance is accepted
    // under both tie rules.
    float rank = std::numeric_limits<float>::max();

    void OfferFirstWinsTie(GridPos candidate, float candidateRank) {
        if (candidateRank < rank - TiePx) *this = {candidate, candidateRank};
    }
    // With 10.000 offered first and 10.001 second, this keeps the second, while OfferFirstWinsTie
    // keeps the first.
    void OfferLastWinsTie(GridPos candidate, float candidateRank) {
        if (candidateRank <= rank + TiePx) *this = {candidate, candidateRank};
    }
};

template <class Predicate>
Nearest NearestCell(const Board& board, const GridOnScreen& grid, Vec2 tap, Predicate counts) {
    Nearest nearest;
    for (const Cell& cell : board.Cells()) {
        if (counts(cell)) nearest.OfferFirstWinsTie(cell.at, Distance(grid.CenterOf(cell.at), tap));
    }
    return nearest;
}

// The minimum radius takes over for small cells, so that zooming out does not shrink the reach to
// nothing.
float Reach(float side) {
    return std::max(Const::ClickHandleArea * side, Const::ClickHandleMinRadiusPx);
}

// Lives for one tap. The searches ask about the same groups again and again, and the shared sizes
// let each group be flooded once.
class JewelSearch {
public:
    JewelSearch(const Board& board, const GridOnScreen& grid, Vec2 tap)
        : board_(board), grid_(grid), tap_(tap), sizes_(board) {}

    std::optional<GridPos> SmallGroupUnderFinger() {
        const auto isHit = [this](const Cell& cell) {
            return grid_.Covers(cell.at, tap_) && HoldsSmallGroup(cell);
        };
        // A tap on a shared edge is covered by both cells, so the nearest centre still has to
        // decide.
        return NearestCell(board_, grid_, tap_, isHit).at;
    }

    // The nearest board cell is chosen whatever it holds. If it is empty, complete or part of a
    // large group, this search gives up instead of trying the next nearest.
    std::optional<GridPos> SmallGroupOnNearestCell() {
        const Nearest nearest =
            NearestCell(board_, grid_, tap_, [](const Cell& cell) { return cell.IsOnBoard(); });
        if (!nearest.at || nearest.rank > Reach(grid_.side)) return std::nullopt;
        const Cell& cell = board_.At(*nearest.at);
        // HoldsSmallGroup must come first: Threshold asks for a group size, which needs a
        // selectable jewel.
        return HoldsSmallGroup(cell) && nearest.rank <= Threshold(cell) ? nearest.at : std::nullopt;
    }

    std::optional<GridPos> BestJewelWithinReach() {
        Nearest best;
        for (GridPos at : board_.Jewels()) {
            const Cell& cell = board_.At(at);
            if (!cell.HoldsSelectableJewel()) continue;
            const float distance = DistanceTo(cell);
            // The widest reach is tested first, which spares flooding the groups that are far away.
            if (distance > GetBoardJewelClickThreshold(JewelSide(cell), 1) || distance > Threshold(cell))
                continue;
            // Dividing by the multiplier gives small groups a head start. If it were 1.5, a single
            // jewel 30 pixels away would rank as 20 and beat a jewel of a large group at 25.
            best.OfferFirstWinsTie(
                at, HoldsSmallGroup(cell) ? distance / Const::ClickSmallGroupRadiusMultiplier : distance);
        }
        return best.at;
    }

private:
    float DistanceTo(const Cell& cell) const { return Distance(grid_.CenterOf(cell.at), tap_); }
    float JewelSide(const Cell& cell) const { return grid_.side * cell.jewelScale; }

    float Threshold(const Cell& cell) {
        return GetBoardJewelClickThreshold(JewelSide(cell), sizes_.GetCachedBoardComponentSize(cell.at));
    }

    // The selectable test guards the size lookup, which would otherwise flood from a cell without
    // a selectable jewel.
    bool HoldsSmallGroup(const Cell& cell) {
        return cell.HoldsSelectableJewel() &&
               IsSmallBoardSegment(sizes_.GetCachedBoardComponentSize(cell.at));
    }

    const Board& board_;
    const GridOnScreen& grid_;
    Vec2 tap_;
    ComponentSizes sizes_;
};

}  // namespace

bool GridOnScreen::Covers(GridPos at, Vec2 point) const {
    const Vec2 offset = point - CenterOf(at);
    return std::abs(offset.x) <= side / 2 && std::abs(offset.y) <= side / 2;
}

float GetBoardJewelClickThreshold(float side, int componentSize) {
    return Reach(side) * (IsSmallBoardSegment(componentSize) ? Const::ClickSmallGroupRadiusMultiplier : 1);
}

// The order carries the preference: a small group under the finger beats one on the nearest cell,
// and only then do large groups compete by distance.
std::optional<GridPos> ResolveBoardJewelForSelection(const Board& board, const GridOnScreen& grid, Vec2 tap) {
    JewelSearch search(board, grid, tap);
    if (const auto at = search.SmallGroupUnderFinger()) return at;
    if (const auto at = search.SmallGroupOnNearestCell()) return at;
    return search.BestJewelWithinReach();
}

std::optional<GridPos> FindTargetCell(const Board& board, const GridOnScreen& grid, Vec2 tap, int colorId) {
    Nearest nearest;
    for (const Cell& cell : board.Cells()) {
        if (!board.IsEmptySeatOf(cell.at, colorId)) continue;
        const float distance = Distance(grid.CenterOf(cell.at), tap);
        // Unlike the jewel searches, a tie goes to the cell that comes later on the board.
        if (distance <= Reach(grid.side)) nearest.OfferLastWinsTie(cell.at, distance);
    }
    return nearest.at;
}

bool IsOverBoardCell(const Board& board, const GridOnScreen& grid, Vec2 tap) {
    return std::ranges::any_of(
        board.Cells(), [&](const Cell& cell) { return cell.IsOnBoard() && grid.Covers(cell.at, tap); });
}

std::optional<GridPos> TryFindClosestUnlockedBufferCell(const Board& board, const GridOnScreen& tray,
                                                        Vec2 tap, SlotFilter filter) {
    const auto passes = [filter](const Cell& slot) {
        // For OccupiedOnly the right-hand comparison is false, so a slot passes when IsEmpty is
        // false too.
        return slot.IsUsableSlot() &&
               (filter == SlotFilter::Any || slot.IsEmpty() == (filter == SlotFilter::EmptyOnly));
    };
    return NearestCell(board, tray, tap, passes).at;
}

bool IsBufferSlotEmptyCategory(const Cell& cell) {
    return !cell.IsOnBoard() && (cell.isLockedByProgression || cell.IsEmpty());
}

bool TrayProximity::IsNearerToFilled() const {
    // A tie counts as nearer to empty. With no filled slot the left side is the largest float, so
    // the answer is false; with filled slots only, it is true.
    return distNearestFilledUnlocked < distNearestEmptyCategory - TiePx;
}

TrayProximity GetBufferEmptyCategoryVsFilledProximity(const Board& board, const GridOnScreen& tray,
                                                      Vec2 tap) {
    const auto isFilled = [](const Cell& slot) { return slot.IsUsableSlot() && !slot.IsEmpty(); };
    return {NearestCell(board, tray, tap, IsBufferSlotEmptyCategory).rank,
            NearestCell(board, tray, tap, isFilled).rank};
}

}  // namespace brightmere::rules
