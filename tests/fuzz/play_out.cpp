/*
 * Wins a level by moving jewels through the game's own controller, and fails the test if that
 * cannot be done. Each round takes a fresh snapshot, chooses a move from it and carries the move
 * out on the live level. The loop ends when the snapshot is satisfied, and the game must then
 * reach its Complete stage by itself.
 */
#include "tests/fuzz/play_out.h"

#include "game/level_parts.h"
#include "game/rules/completion.h"

namespace brightmere::testing {
namespace {

/// Fills an empty seat, and parks a jewel only when there is none.
std::optional<rules::Move> NextMove(const rules::Board& board) {
    std::optional<rules::Move> parking;
    for (const rules::Cell& from : board.Cells()) {
        if (from.IsEmpty() || from.IsComplete()) continue;
        for (const rules::Cell& to : board.Cells()) {
            if (board.IsEmptySeatOf(to.at, from.jewelColorId)) return rules::Move{from.at, to.at};
            // Only a jewel still on the board is parked, so a parked one moves again only to its
            // seat.
            if (!parking && from.IsOnBoard() && to.IsUsableSlot() && to.IsEmpty()) parking = {from.at, to.at};
        }
    }
    return parking;
}

}  // namespace

void PlayOut(BoardTest& game) {
    LevelParts& level = BoardTest::Level().Parts();
    GameController& controller = BoardTest::Controller();
    game.RunFrames();
    // Two moves for each jewel: one to park it and one to seat it. Three jewels allow 6 moves, and
    // the round after the sixth must find the board satisfied.
    for (size_t movesLeft = 2 * level.board.AllJewels().size();; --movesLeft) {
        const rules::Board board = level.board.Snapshot();
        if (rules::IsEntireBoardSatisfiedNow(board)) break;
        const std::optional<rules::Move> move = NextMove(board);
        ASSERT_TRUE(move && movesLeft > 0) << "stuck at " << BoardTest::BoardText();
        controller.ClearSelection();
        controller.SelectJewelAndNeighbors(BoardTest::JewelAt(move->from));
        controller.ExecuteBatchMove(*level.board.CellAt(move->to));
        // Landing every flight now lets the next snapshot show the jewels at rest.
        level.flights.LandAll();
    }
    EXPECT_TRUE(BoardTest::BoardIsSound());
    EXPECT_TRUE(game.RunUntil([&] { return game.flow.stage == FakeFlow::Stage::Complete; }));
}

}  // namespace brightmere::testing
