/*
 * Starts the game on a headless host and turns gestures into engine input. A gesture hands its
 * input to the engine and then runs a frame, so the game has handled it when the call returns. The
 * set of fingers that are down rejects impossible sequences before the engine sees them. Analytics
 * events pile up in a list until TakeEvents.
 */
#include "tools/drive/player.h"

#include <cstdlib>
#include <utility>

#include <fmt/core.h>

#include "app/start_scene.h"
#include "app/version.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "hosts/desktop/system_facts.h"
#include "services/local/local_main_analytics.h"
#include "tools/drive/game_state.h"
#include "tools/drive/set_up.h"

namespace brightmere::drive {
namespace {

// Lets the seed be set within the initializer of `engine_`, so the host has it before the Engine
// is constructed. `host_` must stay declared before `engine_`.
Host& Seeded(HeadlessHost& host, uint64_t seed) {
    host.seed = seed;
    return host;
}

EngineOptions EngineOptionsFor(const Options& options) {
    return {.version = options.appVersion.value_or(ShippedVersion()),
            .dataDir = options.dataDir,
            .resourceDir = InstalledResourceDir("brightmere"),
            .screenWidth = options.screen.width,
            .screenHeight = options.screen.height};
}

}  // namespace

Player::Player(const Options& options) : engine_(Seeded(host_, options.seed), EngineOptionsFor(options)) {
    // Preferences and levels have to be in place before StartGame, so that the game starts with
    // them.
    if (options.prefsFile) StorePreferences(*options.prefsFile);
    if (options.levelsDir) ReplaceLevels(*options.levelsDir);
    StartGame();
    auto& analytics = dynamic_cast<services::LocalMainAnalytics&>(*services::Find<services::MainAnalytics>());
    // The handler holds `this`, so a Player must stay where it was built. `events_` is declared
    // before `engine_` and thus outlives it.
    analytics.EventLogged().Subscribe([this](const std::string& name, const services::Dictionary& params) {
        events_.push_back({name, params});
    });
}

Player::~Player() {
    // Runs while the engine and the host still exist, as members are destroyed after this body.
    SetInBackground(true);
}

void Player::Tap(Vec2 at) {
    // The lowest free id, so a tap works beside held fingers: with 0 and 1 down it uses 2.
    int finger = 0;
    while (fingersDown_.contains(finger)) ++finger;
    Down(finger, at);
    Up(finger);
}

void Player::Down(int finger, Vec2 at) {
    if (finger < 0) throw DriveError("a finger's id is 0 or more");
    // The insertion is test and record in one; a finger that is down already throws before any
    // input is sent.
    if (!fingersDown_.insert(finger).second)
        throw DriveError(fmt::format("finger {} is down already", finger));
    engine_.GetInput().FingerDown(finger, FlipScreenY(at));
    RunFrames();
}

void Player::Move(int finger, Vec2 at) {
    RequireDown(finger);
    engine_.GetInput().FingerMove(finger, FlipScreenY(at));
    RunFrames();
}

void Player::Up(int finger) {
    RequireDown(finger);
    fingersDown_.erase(finger);
    engine_.GetInput().FingerUp(finger);
    RunFrames();
}

void Player::Wheel(Vec2 at, int steps) {
    // The pointer is placed first. With 0 steps that is all that happens, and no frame runs.
    engine_.GetInput().MouseMove(FlipScreenY(at));
    for (int i = 0; i < std::abs(steps); ++i) {
        // Steps go in one by one, each with its own frame: -3 gives three turns of -1.
        engine_.GetInput().Wheel(steps > 0 ? 1 : -1);
        RunFrames();
    }
}

void Player::EnterText(std::string text) {
    InputField* field = engine_.Events().Focus();
    if (!field) throw DriveError("no text input has the focus");
    // Runs no frame, unlike the gestures.
    field->SetText(std::move(text));
}

std::vector<AnalyticsEvent> Player::TakeEvents() {
    return std::exchange(events_, {});
}

void Player::RequireDown(int finger) const {
    if (!fingersDown_.contains(finger)) throw DriveError(fmt::format("finger {} is not down", finger));
}

}  // namespace brightmere::drive
