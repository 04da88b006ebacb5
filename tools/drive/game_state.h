// What a player can see of the running game, as plain data. Positions are screen pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "game/data/grid_pos.h"

namespace brightmere::drive {

struct ButtonState {
    /// "Class.field", after the component that refers to the button.
    std::string name;
    Vec2 at;
    /// Whether a tap at `at` would click it now.
    bool enabled = false;
};

struct CellState {
    GridPos grid;
    int expects = NoColor;
    int jewel = NoColor;
    /// A tray slot that is not unlocked yet.
    bool locked = false;
    bool selected = false;
    Vec2 at;
};

struct BoardState {
    /// The number of jewel flights.
    int moving = 0;
    int unlocked = 0;
    int moves = 0;
    int completedJewels = 0;
    float zoom = 1;
    float cellSide = 0;
    float traySide = 0;
    Rect trayRect;
    std::vector<CellState> cells;
};

struct WandState {
    GridPos topLeft;
    Vec2 at;
};

struct GameState {
    std::optional<std::string> procedure;
    std::optional<std::string> stage;
    /// The stored level number.
    int level = 1;
    /// Newest first.
    std::vector<std::string> popups;
    std::vector<ButtonState> buttons;
    std::vector<std::string> texts;
    /// The fingertip of a tutorial's hand.
    std::optional<Vec2> hand;
    std::optional<WandState> wand;
    /// The format of the ad that covers the screen.
    std::optional<std::string> ad;
    bool banner = false;
    std::optional<BoardState> board;
};

GameState ReadGameState();
/// Absent while there is no board or a level is loading.
std::optional<BoardState> ReadBoardState();

/// Null when it is not on screen.
const ButtonState* FindButton(const GameState& state, std::string_view name);
bool CanClick(const GameState& state, std::string_view name);

/// Between the engine's screen positions, from the bottom left, and those of a script; either way.
Vec2 FlipScreenY(Vec2 position);

}  // namespace brightmere::drive
