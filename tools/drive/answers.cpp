/*
 * Turns snapshots of the game, the stored preferences and logged events into JSON values. Small
 * converters handle text, positions, the wand and the board; OrNull applies them to parts that may
 * be absent, and the GameState overload joins everything into one object. Screen measures go
 * through Rounded, while grid coordinates and counts go out as they are.
 */
#include "tools/drive/answers.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "services/value_text.h"

namespace brightmere::drive {
namespace {

/// Hundredths are finer than any tap, and keep a float's noise out of the answers.
double Rounded(float value) {
    // Scaling and dividing in double keeps the printed number short: 12.3456 becomes 1235 and then
    // 12.35, where a float result would bring its own error digits along.
    return std::round(static_cast<double>(value) * 100) / 100;
}

// The overloads for single parts must stay above OrNull, since argument-dependent lookup for a
// std::string does not search this namespace.
Json ToJson(const std::string& text) {
    return text;
}

Json ToJson(Vec2 at) {
    return {Rounded(at.x), Rounded(at.y)};
}

Json Placed(Json object, Vec2 at) {
    // Pixels get keys of their own because a cell already holds its grid position as x and y in
    // the same object.
    object["px"] = Rounded(at.x);
    object["py"] = Rounded(at.y);
    return object;
}

Json ToJson(const WandState& wand) {
    return Placed({{"left", wand.topLeft.x}, {"top", wand.topLeft.y}}, wand.at);
}

Json ToJson(const BoardState& board) {
    Json cells = Json::array();
    for (const CellState& cell : board.cells) {
        cells.push_back(Placed({{"x", cell.grid.x},
                                {"y", cell.grid.y},
                                {"expects", cell.expects},
                                {"jewel", cell.jewel},
                                {"locked", cell.locked},
                                {"selected", cell.selected}},
                               cell.at));
    }
    const auto [min, max] = board.trayRect;
    return {{"moving", board.moving},
            {"unlocked", board.unlocked},
            {"moves", board.moves},
            {"completedJewels", board.completedJewels},
            {"zoom", Rounded(board.zoom)},
            {"cellSide", Rounded(board.cellSide)},
            {"traySide", Rounded(board.traySide)},
            {"trayRect", {Rounded(min.x), Rounded(min.y), Rounded(max.x), Rounded(max.y)}},
            {"cells", std::move(cells)}};
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    // An absent part stays in the answer as null, so a script finds the same keys in each state.
    return value ? ToJson(*value) : Json();
}

}  // namespace

Json ToJson(const GameState& state) {
    Json buttons = Json::array();
    for (const ButtonState& button : state.buttons)
        buttons.push_back(Placed({{"name", button.name}, {"enabled", button.enabled}}, button.at));
    return {{"procedure", OrNull(state.procedure)},
            {"stage", OrNull(state.stage)},
            {"level", state.level},
            {"popups", state.popups},
            {"buttons", std::move(buttons)},
            {"texts", state.texts},
            {"hand", OrNull(state.hand)},
            {"wand", OrNull(state.wand)},
            {"ad", OrNull(state.ad)},
            {"banner", state.banner},
            {"board", OrNull(state.board)}};
}

Json ToJson(const PreferenceMap& preferences) {
    Json object = Json::object();
    for (const auto& [key, value] : preferences)
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return object;
}

Json ToJson(const std::vector<AnalyticsEvent>& events) {
    // services::ToJson gives text, which is parsed again so that the params arrive as a nested
    // value and not as a quoted string.
    Json list = Json::array();
    for (const AnalyticsEvent& event : events)
        list.push_back({{"name", event.name}, {"params", Json::parse(services::ToJson(event.params))}});
    return list;
}

}  // namespace brightmere::drive
