/*
 * Plays the game through its input, one random gesture after the other. Play draws a gesture with
 * odds that depend on whether the board can be reached, carries it out, checks the board and
 * hesitates for some frames. The gestures take their places from AnyPlace, AnyCell, AnyButton and
 * AnyTarget, and pass them on through Down, Move and Up. RunFrames lets the game go on and calls
 * `afterEachStep` after each frame, where a test can look on or end the run. The choices are drawn
 * from `dice_`, so a seed can be played again.
 */
#include "tests/soak/random_player.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/runtime/screen.h"
#include "framework/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/board/game_cell.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/level_parts.h"
#include "tests/soak/board_checks.h"
#include "tests/soak/screen_checks.h"
#include "tests/soak/wise_tap.h"
#include "tools/drive/screen_content.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

// Index and Middle are lifted by the gesture that puts them down. The thumb may stay down over
// several gestures, and so has a number of its own.
enum Finger { Index, Middle, Thumb };

/// Longer than the longest flight that the debug panel can set up here.
constexpr int LongestFlightFrames = 60 * HeadlessHost::FramesPerSecond;
/// What follows a landing, such as the tray closing up, has begun and ended by then.
constexpr int StillFrames = 30;
constexpr int LongestChangeFrames = 3 * HeadlessHost::FramesPerSecond;

bool IsBoardInReach() {
    const GameController* controller = GameController::Instance();
    return controller && controller->IsGameplayBoardInteractionAllowed() && !Engine::Current().IsPaused() &&
           UIManager::Instance().OpenPaths().empty();
}

bool AreJewelsFlying() {
    return GameController::Instance() && GameController::Instance()->IsAnyJewelMoving();
}

bool IsTrayFull() {
    const BufferTray& tray = LevelManager::Instance()->Parts().tray;
    return std::ssize(tray.CollectBufferTrayJewels()) == tray.GetBufferTraySlotCount();
}

// Turns the engine's screen position into the coordinates that the drive tools use for buttons and
// taps. Down and Move flip y back.
Vec2 CenterOf(const SceneObject& object) {
    return drive::FlipScreenY(object.ScreenCenter());
}

}  // namespace

void RandomPlayer::Play(int inputs) {
    for (int i = 0; i < inputs; ++i) {
        // Logged before the gesture, so that the log of a run that breaks off ends with the input
        // that did it.
        Console::Log(fmt::format("[soak] input {}", ++inputs_));
        (this->*ChooseGesture())();
        CheckBoard();
        Hesitate();
    }
    // A thumb left down would still be resting on the screen for whoever plays on after this call.
    if (isThumbDown_) PlaceOrLiftThumb();
}

RandomPlayer::Gesture RandomPlayer::ChooseGesture() {
    struct Odds {
        Gesture gesture;
        int onTheBoard;
        int elsewhere;
    };
    static constexpr std::array Table{Odds{&RandomPlayer::TapWisely, 70, 30},
                                      Odds{&RandomPlayer::TapCell, 55, 10},
                                      Odds{&RandomPlayer::TapButton, 16, 70},
                                      Odds{&RandomPlayer::TapAnywhere, 10, 15},
                                      Odds{&RandomPlayer::TapWithTwoFingers, 10, 30},
                                      Odds{&RandomPlayer::PlaceOrLiftThumb, 4, 12},
                                      Odds{&RandomPlayer::Drag, 12, 6},
                                      Odds{&RandomPlayer::Pinch, 4, 3},
                                      Odds{&RandomPlayer::TurnWheel, 6, 2},
                                      Odds{&RandomPlayer::Type, 0, 6},
                                      Odds{&RandomPlayer::LeaveAndComeBack, 4, 6},
                                      Odds{&RandomPlayer::ChangeNetwork, 1, 1},
                                      Odds{&RandomPlayer::Rest, 8, 9}};
    // Both columns add up to this. If one fell short, a high throw would find no row, and the end
    // of the table would be dereferenced.
    constexpr int Total = 200;
    const auto odds = IsBoardInReach() ? &Odds::onTheBoard : &Odds::elsewhere;
    int thrown = dice_.Between(1, Total);
    // Takes the odds off the throw row by row until nothing is left. On the board, 130 becomes 60
    // after TapWisely, 5 after TapCell and -11 at TapButton, which is chosen. A row with odds of 0
    // cannot be hit, as the throw is still above 0 when it is reached.
    return std::ranges::find_if(Table, [&](const Odds& row) { return (thrown -= row.*odds) <= 0; })->gesture;
}

void RandomPlayer::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Read before the frame, to see whether that frame has made the tray smaller. Replaying
        // the level then brings back the jewels that CheckBoard would miss.
        const int rows = DataManager::BufferTrayRows();
        player_.RunFrames();
        // The debug panel throws away the jewels that a smaller tray has no room for.
        if (DataManager::BufferTrayRows() < rows && IsTrayFull()) LevelManager::Instance()->ReplayLevel();
        afterEachStep();
    }
}

void RandomPlayer::Hesitate() {
    // The bound itself is drawn. On the board it is 0 half the time, so that the next gesture
    // often comes while the last one still has its effect.
    RunFrames(dice_.Between(0, IsBoardInReach() ? dice_.Among({0, 0, 4, 20}) : dice_.Among({0, 10, 60})));
}

Vec2 RandomPlayer::AnyPlace() {
    return {static_cast<float>(dice_.Between(0, Screen::Width())),
            static_cast<float>(dice_.Between(0, Screen::Height()))};
}

Vec2 RandomPlayer::AnyCell() {
    const LevelManager* level = LevelManager::Instance();
    if (!level || level->AllCells().empty()) return AnyPlace();
    // Both ends count, so with 7 open slots this may ask for slot 7, the one after them. Where
    // there is no such cell, a cell from the whole level is taken.
    const GameCell* slot = level->CellAt(rules::SlotPosition(dice_.Between(0, level->UnlockedBufferSlots())));
    return CenterOf((slot && dice_.OneIn(3) ? *slot : *dice_.Among(level->AllCells())).GetObject());
}

// One that is disabled or covered too, since that is where a guard may be missing.
Vec2 RandomPlayer::AnyButton() {
    std::vector<drive::ButtonState> buttons = drive::ButtonsOnScreen();
    if (!dice_.OneIn(4)) std::erase_if(buttons, [](const auto& button) { return !button.enabled; });
    if (buttons.empty()) return AnyPlace();
    const drive::ButtonState button = dice_.Among(buttons);
    Console::Log("[soak] aims at " + button.name);
    return button.at;
}

Vec2 RandomPlayer::AnyTarget() {
    return IsBoardInReach() && dice_.OneIn(2) ? AnyCell() : AnyButton();
}

void RandomPlayer::Down(int finger, Vec2 at) {
    Console::Log(fmt::format("[soak] down {} {} {}", finger, at.x, at.y));
    Engine::Current().GetInput().FingerDown(finger, drive::FlipScreenY(at));
}

void RandomPlayer::Move(int finger, Vec2 at) {
    Engine::Current().GetInput().FingerMove(finger, drive::FlipScreenY(at));
}

void RandomPlayer::Up(int finger) {
    Console::Log(fmt::format("[soak] up {} in frame {}", finger, Time::FrameCount()));
    Engine::Current().GetInput().FingerUp(finger);
}

// The frame between down and up lets the game see the press before the release, and the one after
// lets it act on the tap.
void RandomPlayer::Tap(Vec2 at) {
    Down(Index, at);
    RunFrames();
    Up(Index);
    RunFrames();
}

void RandomPlayer::TapWisely() {
    // The whole state takes as long to read as many frames take to run.
    const bool boardWillDo = IsBoardInReach() && !dice_.OneIn(5);
    // With the board in reach, its own state is enough for the solver. Otherwise, and one time in
    // five even then, the whole screen is read. Either may find no tap, and then any place will
    // do.
    const auto tap = boardWillDo ? drive::NextTap(*drive::ReadBoardState()) : WiseTap(drive::ReadGameState());
    Tap(tap ? *tap : AnyPlace());
}

void RandomPlayer::TapWithTwoFingers() {
    Down(Index, AnyTarget());
    Down(Middle, AnyTarget());
    RunFrames();
    Up(Index);
    // With 0 no frame runs in between, and both fingers are lifted within the same frame.
    RunFrames(dice_.Among({0, 0, 1, 5}));
    Up(Middle);
    RunFrames();
}

// Each call turns the thumb's state round, so other gestures in between are made with a finger
// already resting somewhere.
void RandomPlayer::PlaceOrLiftThumb() {
    isThumbDown_ = !isThumbDown_;
    isThumbDown_ ? Down(Thumb, AnyTarget()) : Up(Thumb);
    RunFrames();
}

void RandomPlayer::Drag() {
    const SceneObject* wand =
        GameController::Instance() ? GameController::Instance()->MagicWandFrame() : nullptr;
    // While the wand's frame is out, the drag takes hold of that; otherwise it starts on a cell.
    Down(Index, wand ? CenterOf(*wand) : AnyCell());
    RunFrames();
    for (int moves = dice_.Between(1, 3); moves > 0; --moves) {
        Move(Index, AnyPlace());
        RunFrames();
    }
    Up(Index);
    RunFrames();
}

void RandomPlayer::Pinch() {
    Down(Index, AnyCell());
    // With 0 both fingers come down in one frame, with 1 the second follows a frame later. The
    // lifting below varies in the same way.
    RunFrames(dice_.Between(0, 1));
    Down(Middle, AnyCell());
    RunFrames();
    for (int moves = dice_.Between(1, 3); moves > 0; --moves) {
        Move(dice_.Among({Index, Middle}), AnyPlace());
        RunFrames();
    }
    Up(Middle);
    RunFrames(dice_.Between(0, 1));
    Up(Index);
    RunFrames();
}

// Mostly outwards, since little of a zoomed board can be reached.
void RandomPlayer::TurnWheel() {
    InputState& input = Engine::Current().GetInput();
    input.MouseMove(AnyPlace());
    const float direction = dice_.OneIn(4) ? 1 : -1;
    for (int steps = dice_.Between(1, 8); steps > 0; --steps) {
        input.Wheel(direction);
        RunFrames();
    }
}

void RandomPlayer::Type() {
    // Without a focus there is nothing to type into. A tap on a button may give the focus to an
    // input for a later turn.
    if (!Engine::Current().Events().Focus()) return TapButton();
    // Besides plain numbers, these are texts that a field for numbers may have to turn down:
    // empty, negative, with a fraction, or no number at all.
    player_.EnterText(dice_.Among({"", "0", "1", "2", "7", "11", "-3", "1.5", "2:30", "x"}));
}

void RandomPlayer::LeaveAndComeBack() {
    Console::Log("[soak] leaves the application");
    player_.SetInBackground(true);
    // Going into the background is a step of its own, which would otherwise go unseen until a
    // frame has run.
    afterEachStep();
    RunFrames(dice_.Among({1, 60, 3600}));
    // Moves the host's start by up to 30 hours back or 100 forward, as if the clock had been set
    // anew while the player was away.
    if (dice_.OneIn(8)) player_.GetHost().startedAt += std::chrono::hours{dice_.Between(-30, 100)};
    player_.SetInBackground(false);
}

void RandomPlayer::ChangeNetwork() {
    player_.GetHost().reachability = dice_.OneIn(3) ? Reachability::NotReachable : Reachability::LocalNetwork;
}

void RandomPlayer::Rest() {
    // Counts the frames since a jewel last flew, and a new flight sets the count back to 0. If the
    // flights go on to the limit, the loop gives up and CheckBoardAtRest reports them.
    for (int frames = 0, still = 0; still < StillFrames && frames < LongestFlightFrames; ++frames) {
        RunFrames();
        // Under an ad the board stands still, in mid-flight if need be.
        if (Engine::Current().IsPaused()) return;
        still = AreJewelsFlying() ? 0 : still + 1;
    }
    CheckBoardAtRest();
    AwaitASoundScreen();
}

// A screen in the middle of a change may look wrong for a moment, so a fault counts only if looks
// 30 frames apart keep finding one for over three seconds. The one thrown is the last that was
// seen.
void RandomPlayer::AwaitASoundScreen() {
    for (int frames = 0; const auto fault = FindScreenFault(drive::ReadGameState()); frames += StillFrames) {
        if (frames > LongestChangeFrames) throw std::runtime_error(*fault);
        RunFrames(StillFrames);
    }
}

}  // namespace brightmere::testing
