/*
 * Turns the JSON of a level into LevelData and answers which colour a cell starts with and which
 * one it expects. Parse checks the kinds of the values, through the strict readers, but not
 * whether they fit together. That is left to FindFault, which has to come back empty before the
 * two colour lookups are used, because they index the rows by the bounds in Grid.
 */
#include "game/data/level_data.h"

#include <fmt/format.h>

#include "game/data/json_fields.h"

namespace brightmere {

using json_fields::ReadField;

// Both converters stand outside the unnamed namespace, beside their types, because the JSON
// library finds them by argument-dependent lookup.
static void from_json(const nlohmann::json& json, LevelGrid& grid) {
    ReadField(json, "width", grid.Width);
    ReadField(json, "height", grid.Height);
}

static void from_json(const nlohmann::json& json, LevelColorData& color) {
    ReadField(json, "id", color.Id);
    ReadField(json, "hex", color.Hex);
    ReadField(json, "count", color.Count);
}

namespace {

std::optional<std::string> FindFaultInRows(std::string_view key, const LevelData::Rows& rows,
                                           LevelGrid grid) {
    if (std::ssize(rows) != grid.Height) {
        return fmt::format("\"{}\" has {} rows, not {}", key, rows.size(), grid.Height);
    }
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (std::ssize(rows[y]) != grid.Width) {
            return fmt::format("row {} of \"{}\" has {} entries, not {}", y, key, rows[y].size(), grid.Width);
        }
        for (int colorId : rows[y]) {
            // Accepts -1 for a hole and ids from 1 up; 0 and -2 are faults.
            if (colorId != NoColor && colorId < 1) {
                return fmt::format("row {} of \"{}\" holds {}, which is no colour id", y, key, colorId);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Color LevelColorData::GetColor() const {
    // A hex string that cannot be parsed gives a default Color, not an error.
    return Color::Parse(Hex).value_or(Color{});
}

LevelData LevelData::Parse(std::string_view jsonString) {
    const auto json = nlohmann::json::parse(jsonString);
    LevelData level;
    ReadField(json, "id", level.Id);
    ReadField(json, "difficulty", level.Difficulty);
    ReadField(json, "grid", level.Grid);
    ReadField(json, "colors", level.Colors);
    ReadField(json, "completeBoard", level.CompleteBoard);
    ReadField(json, "initialBoard", level.InitialBoard);
    return level;
}

std::optional<std::string> LevelData::FindFault() const {
    if (Grid.Width < 1 || Grid.Height < 1) return fmt::format("\"grid\" is {} x {}", Grid.Width, Grid.Height);
    if (auto fault = FindFaultInRows("completeBoard", CompleteBoard, Grid)) return fault;
    return FindFaultInRows("initialBoard", InitialBoard, Grid);
}

int LevelData::ExpectedColorAt(GridPos at) const {
    const bool onGrid = at.x >= 0 && at.x < Grid.Width && at.y >= 0 && at.y < Grid.Height;
    return onGrid ? CompleteBoard[at.y][at.x] : NoColor;
}

int LevelData::InitialColorAt(GridPos at) const {
    // ExpectedColorAt gives NoColor for a hole and for a position off the grid, such as the tray
    // cell (0, -1), so InitialBoard is indexed only within Grid.
    return ExpectedColorAt(at) == NoColor ? NoColor : InitialBoard[at.y][at.x];
}

}  // namespace brightmere
