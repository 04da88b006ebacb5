/*
 * Chooses each tap from a snapshot of the board, then plays by tapping, waiting and looking again.
 * `NextTap` copies the cells into a rules board, `Prospects` measures groups, target regions and
 * tray room on it, and `Choose` ranks them. `Solve` repeats this and compares each new snapshot
 * with the one before. Nothing is remembered between choices: the selection on the board tells
 * whether to pick up or to put down.
 */
#include "tools/drive/solver.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/core.h>

#include "engine/input/event_system.h"
#include "engine/runtime/screen.h"
#include "engine/scene/scene_object.h"
#include "game/input/board_input_hit_relay.h"
#include "game/rules/groups.h"
#include "tools/drive/player.h"

namespace brightmere::drive {
namespace {

/// Longer than any flight, and than the wait before a tutorial steps in.
constexpr double LongestSettlingSeconds = 60;
constexpr int SettlingStepFrames = 6;
constexpr int WheelStepsToZoomOut = 60;
/// A move takes two taps, or three when the solver first picks up a group that fits better. More taps than
/// this without one mean that the game does not follow them, and the solver would tap for ever.
constexpr int MostTapsWithoutAMove = 8;

/// A place to tap, and how many jewels or cells the tap is good for.
struct Choice {
    GridPos at;
    int size = 0;
};

rules::Board ToRules(const BoardState& board) {
    std::vector<rules::Cell> cells;
    std::vector<GridPos> jewels;
    for (const CellState& cell : board.cells) {
        cells.push_back({cell.grid, cell.expects, cell.jewel, cell.locked});
        if (cell.jewel != NoColor) jewels.push_back(cell.grid);
    }
    return {std::move(cells), std::move(jewels)};
}

// A tie keeps the earlier choice, and a size of 0 never replaces the empty one, so a result of
// size 0 means that there was nothing to choose.
void KeepLarger(Choice& best, Choice candidate) {
    if (candidate.size > best.size) best = candidate;
}

/// Where the jewels of each colour could go, and which could go there.
class Prospects {
public:
    // Each cell falls into the first case that fits: a selectable jewel, a filled slot, an empty
    // slot, or an empty cell that expects a colour. A group is entered once for each of its
    // jewels; the repeats tie, and the first one stands.
    explicit Prospects(const rules::Board& board) : board_(board) {
        rules::ComponentSizes sizes(board);
        for (const rules::Cell& cell : board.Cells()) {
            if (cell.HoldsSelectableJewel()) {
                groups_.push_back({cell.at, sizes.GetCachedBoardComponentSize(cell.at)});
            } else if (cell.IsUsableSlot() && !cell.IsEmpty()) {
                groups_.push_back({cell.at, static_cast<int>(rules::TrayRun(board, cell.at).size())});
            } else if (cell.IsUsableSlot()) {
                // Counts the empty slots and keeps the place of the last: with three free, `room_`
                // is the third slot with size 3.
                room_ = {cell.at, room_.size + 1};
            } else if (cell.IsEmpty() && cell.expectedColorId != NoColor) {
                const auto region = rules::TargetRegion(board, cell.at, cell.expectedColorId);
                KeepLarger(regions_[cell.expectedColorId], {cell.at, static_cast<int>(region.size())});
            }
        }
    }

    Choice TrayRoom() const { return room_; }

    Choice LargestRegionFor(GridPos jewel) const {
        const auto region = regions_.find(board_.At(jewel).jewelColorId);
        return region == regions_.end() ? Choice{} : region->second;
    }

    // A group counts for no more than its region can take: 5 jewels with room for 3 score 3 and
    // lose to 4 jewels with room for 4.
    Choice BestGroupToPlace() const {
        Choice best;
        for (const Choice group : groups_)
            KeepLarger(best, {group.at, std::min(group.size, LargestRegionFor(group.at).size)});
        return best;
    }

    Choice BestGroupToPark() const {
        Choice best;
        for (const Choice group : groups_) {
            // Groups in the tray are parked already. With a full tray each size is capped at 0,
            // and no choice comes out.
            if (CellTypeAt(group.at) == CellType::Board)
                KeepLarger(best, {group.at, std::min(group.size, room_.size)});
        }
        return best;
    }

private:
    // Held by reference, so the board must outlive this object.
    const rules::Board& board_;
    std::vector<Choice> groups_;
    std::map<int, Choice> regions_;
    Choice room_;
};

// Filling cells comes first: the selected jewel's own region, then a group worth picking up. Only
// when neither exists does it park, by sending a selected board group to the tray or else by
// tapping the group to be parked. A tray selection with nowhere to go falls through to the last
// case.
Choice Choose(const Prospects& prospects, std::optional<GridPos> selected) {
    if (selected && prospects.LargestRegionFor(*selected).size > 0)
        return prospects.LargestRegionFor(*selected);
    if (const Choice group = prospects.BestGroupToPlace(); group.size > 0) return group;
    if (selected && CellTypeAt(*selected) == CellType::Board) return prospects.TrayRoom();
    return prospects.BestGroupToPark();
}

std::optional<GridPos> FirstSelected(const BoardState& board) {
    const auto cell = std::ranges::find_if(board.cells, &CellState::selected);
    return cell == board.cells.end() ? std::nullopt : std::optional(cell->grid);
}

/// Runs frames while `condition` holds, and throws `complaint` once that has taken too long.
template <typename Condition>
void WaitWhile(Player& player, Condition condition, const char* complaint) {
    const double deadline = player.GetHost().RealTime() + LongestSettlingSeconds;
    while (condition()) {
        if (player.GetHost().RealTime() > deadline) throw DriveError(complaint);
        player.RunFrames(SettlingStepFrames);
    }
}

// No board counts as at rest, so a level that closes its board does not hold up the wait.
GameState Settle(Player& player) {
    const auto moving = [] {
        const auto board = ReadBoardState();
        return board && board->moving > 0;
    };
    WaitWhile(player, moving, "the jewels do not come to rest");
    return ReadGameState();
}

bool ReachesBoard(Vec2 tap) {
    const SceneObject* handler = EventSystem::HandlerAt(FlipScreenY(tap));
    return handler && handler->GetComponent<BoardInputHitRelay>();
}

/// A dialog that has just closed still holds the screen while it fades.
void AwaitBoardInput(Player& player, Vec2 tap) {
    WaitWhile(player, [tap] { return !ReachesBoard(tap); }, "the board takes no taps");
}

/// What the solver saw of taps that the game does not follow.
std::string NoMoveComplaint(int taps, Vec2 lastTap, const BoardState& board) {
    const auto first = std::ranges::find_if(board.cells, &CellState::selected);
    const std::string selection = first == board.cells.end()
                                      ? "nothing selected"
                                      : fmt::format("{} of colour {} selected, from cell {}, {}",
                                                    std::ranges::count_if(board.cells, &CellState::selected),
                                                    first->jewel, first->grid.x, first->grid.y);
    return fmt::format(
        "{} taps in a row changed the selection but made no move; the last, at {}, {}, left {}", taps,
        lastTap.x, lastTap.y, selection);
}

bool IsFreeToPlay(const GameState& state) {
    return state.board && state.stage == "GamePlayState" && state.popups.empty() && !state.hand &&
           !state.wand && !state.ad;
}

}  // namespace

std::optional<Vec2> NextTap(const BoardState& board) {
    const rules::Board plain = ToRules(board);
    const Choice choice = Choose(Prospects(plain), FirstSelected(board));
    if (choice.size == 0) return std::nullopt;
    // The lookup cannot miss, since each choice carries the position of one of these cells.
    return std::ranges::find(board.cells, choice.at, &CellState::grid)->at;
}

bool Solve(Player& player, int maxMoves) {
    GameState state = Settle(player);
    if (IsFreeToPlay(state) && state.board->zoom > 1) {
        // A zoomed board has cells under the buttons and the tray.
        player.Wheel(Screen::Size() / 2, -WheelStepsToZoomOut);
        state = Settle(player);
    }
    for (int moves = 0, tapsWithoutAMove = 0; moves < maxMoves && IsFreeToPlay(state);) {
        const BoardState before = std::move(*state.board);
        const std::optional<Vec2> tap = NextTap(before);
        if (!tap) throw DriveError("no move is left, but the level is not won");
        AwaitBoardInput(player, *tap);
        player.Tap(*tap);
        state = Settle(player);
        if (!state.board) break;
        const int made = state.board->moves - before.moves;
        // A tap that only picks up a group adds nothing, so `maxMoves` limits moves and not taps.
        moves += made;
        tapsWithoutAMove = made > 0 ? 0 : tapsWithoutAMove + 1;
        // Picking up or switching a group is expected to change the first selected cell; with no
        // move and the same first cell, the tap counts as ignored.
        if (made == 0 && FirstSelected(*state.board) == FirstSelected(before))
            throw DriveError(fmt::format("a tap at {}, {} had no effect", tap->x, tap->y));
        if (tapsWithoutAMove > MostTapsWithoutAMove)
            throw DriveError(NoMoveComplaint(tapsWithoutAMove, *tap, *state.board));
    }
    // The loop ends for several reasons, so the stage decides: stopping at a popup or at the move
    // limit answers false unless the level is complete.
    return state.stage == "GameCompleteState";
}

}  // namespace brightmere::drive
