/*
 * Turns short strings into level data and rule boards, and prints positions and moves in readable
 * form when a check fails. `BoardFromText` goes through `LevelFromText`, so both refuse the same
 * malformed pictures.
 */
#include "tests/game/board_text.h"

#include "game/rules/tray_layout.h"

namespace brightmere {

void PrintTo(GridPos at, std::ostream* out) {
    *out << '(' << at.x << ", " << at.y << ')';
}

void rules::PrintTo(const Move& move, std::ostream* out) {
    PrintTo(move.from, out);
    *out << " to ";
    PrintTo(move.to, out);
}

namespace testing {
namespace {

LevelData::Rows RowsFromText(std::string_view text) {
    // Begins with one row, as a space opens the next: "ab c" gives rows of two and one.
    LevelData::Rows rows(1);
    for (char letter : text) {
        if (letter == ' ') {
            rows.emplace_back();
        } else {
            rows.back().push_back(ColorOf(letter));
        }
    }
    return rows;
}

}  // namespace

LevelData LevelFromText(std::string_view picture, std::string_view jewels) {
    LevelData level{.CompleteBoard = RowsFromText(picture), .InitialBoard = RowsFromText(jewels)};
    // The width is taken from the first row; `FindFault` then compares the rows with it.
    level.Grid = {static_cast<int>(level.CompleteBoard.front().size()),
                  static_cast<int>(level.CompleteBoard.size())};
    assert(!level.FindFault());
    return level;
}

rules::Board BoardFromText(std::string_view picture, std::string_view jewels, std::string_view tray) {
    std::vector<rules::Cell> cells;
    for (int index = 0; char letter : tray) {
        // '#' is no letter, so a locked slot is also an empty one.
        cells.push_back({rules::SlotPosition(index++), NoColor, ColorOf(letter), letter == '#'});
    }
    const LevelData level = LevelFromText(picture, jewels);
    for (GridPos at; at.y < level.Grid.Height; ++at.y) {
        for (at.x = 0; at.x < level.Grid.Width; ++at.x) {
            // Holes get no cell at all.
            if (level.ExpectedColorAt(at) == NoColor) continue;
            cells.push_back({at, level.ExpectedColorAt(at), level.InitialColorAt(at)});
        }
    }
    // Tray slots come first in `cells`, so their jewels also lead this list.
    std::vector<GridPos> occupied;
    for (const rules::Cell& cell : cells) {
        if (!cell.IsEmpty()) occupied.push_back(cell.at);
    }
    return {cells, occupied};
}

}  // namespace testing
}  // namespace brightmere
