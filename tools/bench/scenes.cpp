#include "tools/bench/scenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/runtime/screen.h"
#include "engine/scene/scene_object.h"
#include "game/boosters/item_manager.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/level_parts.h"
#include "game/progress/level_progress.h"
#include "game/progress/level_progress_persistence.h"
#include "game/rules/tray_layout.h"
#include "game/seams/screen_seam.h"
#include "tools/bench/stopwatch.h"
#include "tools/bench/timed_play.h"
#include "tools/drive/solver.h"

namespace brightmere::bench {
namespace {

using drive::ReadBoardState;
using drive::ReadGameState;

constexpr double ThinkingSeconds = 0.25;
constexpr int SolverTaps = 8;
constexpr int PinchFrames = 120;
constexpr int Saves = 9;
/// A restore of the small board takes well under a millisecond, and the large board's waits on memory that
/// the machine's other programs share. Of this many, some run with neither in the way, and the least of
/// them is read.
constexpr int Restores = 200;
/// Twice the last-level cache of the machines that run it.
constexpr size_t SweepBytes = 64 << 20;
/// The wave starts this long after the success popup opens.
constexpr int PopupLeadFrames = 60;
constexpr double PopupEntranceSeconds = 2;

void Require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

int Flying() {
    return GameController::Instance()->ActiveAnimationCount();
}

Vec2 CellOnScreen(GridPos at) {
    const auto cells = ReadBoardState().value().cells;
    return std::ranges::find(cells, at, &drive::CellState::grid)->at;
}

void TapAndSettle(TimedPlay& play, Vec2 at) {
    play.Tap(scene::Tap, at);
    play.WaitWhile(scene::Other, [] { return Flying() > 0; });
    play.Wait(scene::Other, ThinkingSeconds);
}

void PlayFlight(TimedPlay& play, const Board& board) {
    TapAndSettle(play, CellOnScreen(board.MiddleOfBlock(0)));
    play.Tap(scene::Tap, CellOnScreen(board.MiddleOfBlock(1)));
    Require(Flying() == board.side * board.side / 8, "the large move did not start");
    while (const int before = Flying()) {
        const Cost cost = play.Frame(scene::Flight);
        if (Flying() < before) play.Record(scene::Landing, cost);
    }
}

/// In as far as the board goes, and out again.
void PlayZoom(TimedPlay& play) {
    constexpr Vec2 FirstGap{50, 0};
    const float maxZoom = LevelManager::Instance()->Parts().board.Layout().maxZoom;
    const Vec2 middle = Screen::Size() / 2;
    play.Player().Down(0, middle);
    play.Player().Down(1, middle + FirstGap);
    for (int frame = 1; frame <= PinchFrames; ++frame) {
        const float spread = Lerp(1, maxZoom, std::sin(std::numbers::pi_v<float> * frame / PinchFrames));
        play.Frame(scene::Zoom, [&] { play.Player().Move(1, middle + FirstGap * spread); });
        if (frame == PinchFrames / 2) Require(ReadBoardState()->zoom > 1, "the pinch did not zoom");
    }
    play.Player().Up(1);
    play.Player().Up(0);
}

/// Selects a large group, changes to another, parks part of it, and plays on from there.
void PlayTaps(TimedPlay& play, const Board& board) {
    TapAndSettle(play, CellOnScreen(board.MiddleOfBlock(0)));
    TapAndSettle(play, CellOnScreen(board.MiddleOfBlock(2)));
    TapAndSettle(play, CellOnScreen(rules::SlotPosition(0)));
    for (int tap = 0; tap < SolverTaps; ++tap) TapAndSettle(play, drive::NextTap(*ReadBoardState()).value());
}

void PlayBooster(TimedPlay& play, const char* scene, ItemType booster) {
    const auto buttons = ReadGameState().buttons;
    const auto button = std::ranges::find(buttons, std::string("ItemButton.").append(ToString(booster)),
                                          &drive::ButtonState::name);
    Require(button != buttons.end() && button->enabled, "a booster is not on offer");
    const int completedBefore = ReadBoardState()->completedJewels;
    play.Tap(scene, button->at);
    if (booster == ItemType::MagicWand) {
        play.Wait(scene, ThinkingSeconds);
        play.Tap(scene, ReadGameState().wand.value().at);
    }
    play.WaitWhile(scene, [] { return Flying() > 0 || ItemManager::Instance()->IsBoosterUseInProgress(); });
    play.Wait(scene, ThinkingSeconds);
    Require(ReadBoardState()->completedJewels > completedBefore, "a booster did nothing");
}

/// A save is restored once, as its level loads. Restored one after another, a small board would be in the
/// processor's caches from the time before, and a large one could not be, so that the figures would tell
/// how large the caches are rather than how the work grows. Each restore starts with neither there.
void EvictCaches() {
    // Read and not written, so that the restore does not wait for the sweep to be written back.
    static const std::vector<char> sweep(SweepBytes, 1);
    constexpr size_t CacheLine = 64;
    char sum = 0;
    for (size_t at = 0; at < sweep.size(); at += CacheLine) sum += sweep[at];
    asm volatile("" : : "r"(sum));
}

void SaveAndRestore(TimedPlay& play) {
    LevelManager& level = *LevelManager::Instance();
    for (int i = 0; i < Saves; ++i) {
        // A save that is stored already would not be written.
        LevelProgressPersistence::Delete(level.currentLevelIndex);
        play.Record(scene::Save, {.own = MillisecondsOf([&] { level.TrySaveLevelProgress(); })});
    }
    const auto restore = [&] {
        const auto save = LevelProgressPersistence::TryLoad(level.currentLevelIndex);
        Require(save && ApplyLevelProgressFromSave(level.Parts(), *save), "a save was refused");
    };
    // It neither waits for the disk nor hands work to other threads.
    for (int i = 0; i < Restores; ++i) {
        EvictCaches();
        play.Record(scene::Restore, {.own = ProcessorMillisecondsOf(restore)});
    }
}

void PlayMidGame(TimedPlay& play, const Board& board) {
    PlayZoom(play);
    PlayTaps(play, board);
    PlayBooster(play, scene::Broom, ItemType::Broom);
    PlayBooster(play, scene::Magnet, ItemType::Magnet);
    PlayBooster(play, scene::Wand, ItemType::MagicWand);
    SaveAndRestore(play);
}

void PlayWin(TimedPlay& play, const Board& /*board*/) {
    while (const auto tap = drive::NextTap(*ReadBoardState())) TapAndSettle(play, *tap);
    play.WaitWhile(scene::Other, [] { return !ScreenSeam::Current().IsSuccessPanelShown(); });
    for (int frame = 1; frame < PopupLeadFrames; ++frame) play.Frame(scene::Other);

    // The settlement moves the board into the popup.
    const SceneObject& container = *LevelManager::Instance()->boardContainer;
    play.WaitWhile(scene::Celebration, [&, home = container.Parent()] { return container.Parent() == home; });
    play.Wait(scene::Other, PopupEntranceSeconds);
}

}  // namespace

Costs PlayScenes(int side, int rounds, int drawEvery) {
    Costs costs;
    for (const auto& game :
         {std::pair{Start::WithGap, &PlayFlight}, std::pair{Start::Scrambled, &PlayMidGame},
          std::pair{Start::NearlySolved, &PlayWin}}) {
        const Board board{side, game.first};
        const auto playRound = [&] {
            TimedPlay play(board, drawEvery);
            game.second(play, board);
            return play.GetCosts();
        };
        for (const auto& [scene, series] : LeastOfRounds(rounds, playRound))
            std::ranges::copy(series, std::back_inserter(costs[scene]));
    }
    return costs;
}

}  // namespace brightmere::bench
