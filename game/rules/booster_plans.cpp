/*
 * Plans the moves of the three boosters from a board snapshot, which stays as it is. Each planner
 * sorts cells or jewels by colour once, then picks from those lists while keeping track of what is
 * taken. In the plans of the wand and the magnet, a move can head for a cell whose jewel leaves in
 * a later move, so the moves of a plan belong together as one batch.
 */
#include "game/rules/booster_plans.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

namespace brightmere::rules {
namespace {

constexpr int MagnetAttemptsPerJewel = 10;

/// Cells waiting to be chosen, first come first. Used cells are dropped as they reach the front, so all the
/// searches of a plan together pass over the board once.
using Queue = std::deque<GridPos>;

// The cell found stays at the front, so the caller has to mark it as used, or the next search
// returns it again. Marks must not be taken back during a plan, as a dropped cell does not return.
std::optional<GridPos> FirstUnused(Queue& queue, const GridSet& used) {
    while (!queue.empty() && used.Get(queue.front())) queue.pop_front();
    return queue.empty() ? std::nullopt : std::optional(queue.front());
}

class WandSearch {
public:
    explicit WandSearch(const Board& board) {
        // Jewels that already lie on their own colour are left out of both passes, so the wand
        // does not rob one cell to serve another.
        for (GridPos at : board.Jewels()) {
            if (board.At(at).HoldsMisplacedJewel()) sources_[board.At(at).jewelColorId].push_back(at);
        }
        for (GridPos at : board.Jewels()) {
            if (!board.At(at).IsOnBoard()) sources_[board.At(at).jewelColorId].push_back(at);
        }
    }

    /// Misplaced board jewels come before parked ones.
    std::optional<GridPos> FindAnyAvailableJewelCell(int colorId, const GridSet& moved) {
        return FirstUnused(sources_[colorId], moved);
    }

private:
    std::map<int, Queue> sources_;
};

class BroomSearch {
public:
    explicit BroomSearch(const Board& board) {
        for (const Cell& cell : board.Cells()) {
            if (cell.IsOnBoard() && cell.IsEmpty()) empty_.push_back(cell.at);
        }
        // An empty cell is listed twice, as a target for its colour and as a place for any jewel.
        // Both searches must be given the same marks, or it could be handed out twice.
        for (GridPos at : empty_) targets_[board.At(at).expectedColorId].push_back(at);
        for (const Cell& cell : board.Cells()) {
            if (cell.HoldsMisplacedJewel()) targets_[cell.expectedColorId].push_back(cell.at);
        }
    }

    /// Empty cells come before those that hold a wrong jewel.
    std::optional<GridPos> FindBroomTarget(int colorId, const GridSet& used) {
        return FirstUnused(targets_[colorId], used);
    }
    std::optional<GridPos> FindAnyEmptyBoardCell(const GridSet& used) { return FirstUnused(empty_, used); }

private:
    std::map<int, Queue> targets_;
    Queue empty_;
};

class MagnetPlanner {
public:
    MagnetPlanner(const Board& board, const DrawIndex& draw)
        : board_(board), draw_(draw), moved_(board.Bounds()) {
        for (GridPos at : board.Jewels()) {
            if (board.At(at).HoldsMisplacedJewel()) candidates_.push_back(at);
        }
        for (const Cell& cell : board.Cells()) {
            if (cell.IsOnBoard() && !cell.IsComplete()) openCells_[cell.expectedColorId].push_back(cell.at);
        }
    }

    std::vector<Move> Plan(int quota) {
        std::vector<Move> plan;
        // A chain can fail through an unlucky draw, so there are more tries than jewels wanted: 30
        // for a quota of 3. Each move lands a jewel on its own colour, so the quota counts jewels
        // put right.
        for (int attempt = 0; attempt < quota * MagnetAttemptsPerJewel; ++attempt) {
            const int stepsLeft = quota - static_cast<int>(plan.size());
            if (stepsLeft <= 0 || candidates_.empty()) break;
            for (const Move& move : FollowChain(Draw(candidates_), stepsLeft)) {
                // A chain is entered whole or not at all. A cell that it vacated without refilling
                // stays in openCells_, so a later chain can end there.
                moved_.Set(move.from, true);
                std::erase(candidates_, move.from);
                std::erase(openCells_[board_.At(move.to).expectedColorId], move.to);
                plan.push_back(move);
            }
        }
        return plan;
    }

private:
    GridPos Draw(const std::vector<GridPos>& from) const {
        return from[draw_(static_cast<int>(from.size()))];
    }

    /// Each jewel displaces the next, until one takes a cell that is empty or is being vacated. Empty when
    /// that does not happen in time.
    std::vector<Move> FollowChain(GridPos start, int maxSteps) {
        // Take a red jewel on blue cell A and a blue jewel on red cell B, with no other open
        // cells. The red one takes B, the blue one then finds A, the start, and the chain closes
        // after two moves. With maxSteps at 1 it would be given up.
        std::vector<Move> chain;
        GridPos current = start;
        for (int step = 0; step < maxSteps; ++step) {
            // This is a copy, so that cells struck off for this chain remain open if the chain is
            // given up.
            auto cells = openCells_[board_.At(current).jewelColorId];
            for (const Move& move : chain) std::erase(cells, move.to);
            if (cells.empty()) break;

            const bool mustClose = cells.size() == 1 || step == maxSteps - 1;
            const auto closing = mustClose ? FindClosingCell(cells, start) : std::nullopt;
            const GridPos chosen = closing ? *closing : Draw(cells);
            chain.push_back({current, chosen});
            // The start was vacated by this chain's first move, and a cell in moved_ by an earlier
            // chain, so neither has a jewel left to displace.
            if (chosen == start || board_.At(chosen).IsEmpty() || moved_.Get(chosen)) return chain;
            current = chosen;
        }
        return {};
    }

    std::optional<GridPos> FindClosingCell(const std::vector<GridPos>& cells, GridPos start) const {
        if (std::ranges::find(cells, start) != cells.end()) return start;
        const auto empty = std::ranges::find_if(cells, [&](GridPos at) { return board_.At(at).IsEmpty(); });
        return empty == cells.end() ? std::nullopt : std::optional(*empty);
    }

    const Board& board_;
    const DrawIndex& draw_;
    GridSet moved_;
    std::vector<GridPos> candidates_;
    std::map<int, std::vector<GridPos>> openCells_;
};

}  // namespace

std::vector<GridPos> GetCellsInArea(const Board& board, GridPos topLeft, int width, int height) {
    // The corners are inclusive: a width of 3 from column 2 ends at column 4.
    const GridBounds area{topLeft, {topLeft.x + width - 1, topLeft.y + height - 1}};
    std::vector<GridPos> cells;
    for (const Cell& cell : board.Cells()) {
        if (cell.IsOnBoard() && area.Contains(cell.at)) cells.push_back(cell.at);
    }
    return cells;
}

std::vector<Move> PlanMagicWand(const Board& board, GridPos topLeft) {
    WandSearch search(board);
    GridSet moved(board.Bounds());
    GridSet served(board.Bounds());
    std::vector<Move> fixes;
    for (GridPos target : GetCellsInArea(board, topLeft, WandAreaCells, WandAreaCells)) {
        if (board.At(target).IsComplete()) continue;
        // Skipping a cell whose colour has run out keeps a freed cell for every displaced jewel.
        const auto source = search.FindAnyAvailableJewelCell(board.At(target).expectedColorId, moved);
        if (!source) continue;
        moved.Set(*source, true);
        served.Set(target, true);
        fixes.push_back({*source, target});
    }

    Queue freed;
    // Every fix has one source and one target. With three fixes and one cell that is both, two
    // cells are freed and at most two jewels are left to rehouse, so the queue cannot run dry
    // below. A tray slot can be among the freed cells.
    for (const Move& fix : fixes) {
        if (!served.Get(fix.from)) freed.push_back(fix.from);
    }
    std::vector<Move> plan = fixes;
    for (const Move& fix : fixes) {
        if (board.At(fix.to).IsEmpty() || moved.Get(fix.to)) continue;
        plan.push_back({fix.to, freed.front()});
        freed.pop_front();
    }
    return plan;
}

std::vector<Move> PlanBroom(const Board& board) {
    BroomSearch search(board);
    GridSet used(board.Bounds());
    std::vector<Move> plan;
    for (const Cell& slot : board.Cells()) {
        if (slot.IsOnBoard() || slot.IsEmpty()) continue;
        const auto target = search.FindBroomTarget(slot.jewelColorId, used);
        if (!target) continue;
        if (!board.At(*target).IsEmpty()) {
            const auto refuge = search.FindAnyEmptyBoardCell(used);
            // Nothing has been marked yet, so the target stays available and this jewel stays in
            // the tray.
            if (!refuge) continue;
            used.Set(*refuge, true);
            // The wrong jewel leaves before the tray jewel arrives. Its refuge need not match its
            // colour, and is then closed to later tray jewels.
            plan.push_back({*target, *refuge});
        }
        used.Set(*target, true);
        plan.push_back({slot.at, *target});
    }
    return plan;
}

std::vector<Move> PlanMagnet(const Board& board, int quota, const DrawIndex& draw) {
    return MagnetPlanner(board, draw).Plan(quota);
}

}  // namespace brightmere::rules
