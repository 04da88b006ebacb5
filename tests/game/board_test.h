// The fixture of the board's scene tests: the real layouts and levels on a bare screen, played by touch.
// Boards are written as in board_text.h.
#pragma once

#include "framework/data/data_manager.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "tests/game/board_text.h"
#include "tests/game/fake_flow.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {

class BoardTest : public EngineTest, public Object {
public:
    /// The level that a board written as text stands in for; all boosters are unlocked by then.
    static constexpr int TextLevel = 20;

    BoardTest();

    /// Starts loading the stored level, as the game screen does.
    void OpenScreen();
    /// Asks for a save first, as the game screen does.
    void LeaveScreen();
    void WaitForPlay();
    void Play(int level);
    void Play(std::string_view picture, std::string_view jewels);
    static void ReplaceLevelFile(int level, std::string text);
    static void ReplaceLevelFile(int level, std::string_view picture, std::string_view jewels);

    static LevelManager& Level() { return *LevelManager::Instance(); }
    static GameController& Controller() { return *GameController::Instance(); }
    static Vec2 OnScreen(GridPos at) { return Level().CellAt(at)->GetObject().ScreenCenter(); }
    static Jewel& JewelAt(GridPos at) { return *Level().CellAt(at)->OccupyingJewel(); }
    static std::string BoardText();
    /// Without the empty and locked slots at its end.
    static std::string TrayText();
    static int CountUsableSlots();
    SceneObject& ButtonOf(ItemType type) const;
    int CountPlayed(std::string_view sound) const;

    void TapCell(GridPos at) { Tap(OnScreen(at)); }
    void Drag(Vec2 from, Vec2 to);
    /// Two taps, and the wait for every jewel to land.
    void Move(GridPos from, GridPos to);
    /// Also waits for the button to take presses again.
    void Press(ItemType type);
    /// Runs until no jewel flies and no booster acts.
    void Settle();

    /// Every jewel of the level is there, and linked both ways; at rest, each is also drawn on its cell.
    static AssertionResult BoardIsSound();

    FakeFlow flow;
    int settlements = 0;
    Handle<SceneObject> screen;

private:
    void OnLevelSuccess() { ++settlements; }
};

}  // namespace brightmere::testing
