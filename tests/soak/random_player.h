// A player with no plan and no patience: taps in mid-flight, drags, pinches, presses every button, two at a
// time too, leaves fingers on the screen and leaves the application. Some of its taps are good ones, so that
// levels do get won.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "tests/soak/dice.h"
#include "tools/drive/game_state.h"
#include "tools/drive/player.h"

namespace brightmere::testing {

class RandomPlayer {
public:
    RandomPlayer(drive::Player& player, Dice& dice) : player_(player), dice_(dice) {}

    /// Makes that many gestures, checking the board after each, and ends with no finger down.
    void Play(int inputs);

    /// Runs after every frame, and whenever the application has gone to the background.
    std::function<void()> afterEachStep = [] {};

private:
    using Gesture = void (RandomPlayer::*)();

    Gesture ChooseGesture();
    void RunFrames(int count = 1);
    void Hesitate();

    Vec2 AnyPlace();
    Vec2 AnyCell();
    Vec2 AnyButton();
    Vec2 AnyTarget();

    /// These three take effect in the next frame, so that fingers can act together.
    void Down(int finger, Vec2 at);
    void Move(int finger, Vec2 at);
    void Up(int finger);
    void Tap(Vec2 at);

    void TapWisely();
    void TapCell() { Tap(AnyCell()); }
    void TapButton() { Tap(AnyButton()); }
    void TapAnywhere() { Tap(AnyPlace()); }
    void TapWithTwoFingers();
    void PlaceOrLiftThumb();
    void Drag();
    void Pinch();
    void TurnWheel();
    void Type();
    void LeaveAndComeBack();
    void ChangeNetwork();
    void Rest();
    void AwaitASoundScreen();

    drive::Player& player_;
    Dice& dice_;
    int inputs_ = 0;
    bool isThumbDown_ = false;
};

}  // namespace brightmere::testing
