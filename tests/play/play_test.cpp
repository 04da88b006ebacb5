/*
 * Plays the real game the way a player would: reads its state, picks a button or a jewel, taps
 * there and runs frames until the state has changed. Await is the loop beneath the other waits,
 * and throws once its patience is spent. The start methods write preferences to disk before the
 * game is created, since both use the same data directory. Analytics events are drained from the
 * player into a backlog, from which callers take them by name.
 */
#include "tests/play/play_test.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/platform/preference_store.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "framework/data/data_key.h"
#include "services/value_text.h"
#include "tools/drive/answers.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {

using drive::GameState;

namespace {

constexpr double PatienceSeconds = 60;
// What comes and goes within six frames can slip between two looks.
constexpr int FramesBetweenLooks = 6;
constexpr double ReactionSeconds = 0.3;

}  // namespace

// dataDir is declared before options, so its path exists when options takes it. The sink captures
// this and has to be removed before log is destroyed.
PlayTest::PlayTest() : options{.dataDir = dataDir.Path()} {
    Console::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
}

PlayTest::~PlayTest() {
    Close();
}

void PlayTest::Close() {
    // The game goes first, while the sink still collects what it logs on its way out.
    player.reset();
    Console::SetSink({});
    if (!HasFailure()) return;
    for (const std::string& line : log) std::cerr << "console: " << line << '\n';
}

void PlayTest::Start(const PreferenceMap& preferences) {
    if (!preferences.empty()) {
        PreferenceStore store(options.dataDir);
        for (const auto& [key, value] : preferences) store.Set(key, value);
        store.Flush();
    }
    player.emplace(options);
}

void PlayTest::StartAtLevel(int level, PreferenceMap preferences) {
    using namespace GameplayGuideConsts::PreferenceKey;
    // emplace leaves a key that is already there, so the caller's own value wins over these
    // defaults.
    preferences.emplace(DataKey::LastLevelIndex, level);
    preferences.emplace(Level1GuideCompleted, 1);
    preferences.emplace(Level2ZoomGuideCompleted, 1);
    Start(preferences);
    EnterGame();
}

void PlayTest::StartAtHome(PreferenceMap preferences) {
    preferences.emplace(DataKey::LastLevelIndex, 3);
    Start(preferences);
    Click("PrivacyDialog.MainButton");
    AwaitButton("HomePanel.SettingsBtn");
}

void PlayTest::InEarlierRun(const std::function<void()>& run, int fatalSignal) {
    ASSERT_FALSE(player);
    // Output still buffered here would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // In the child an exception must not unwind into the test that called this, so it is
        // turned into a failure and thereby into the exit status.
        EXPECT_NO_THROW(run());
        Close();
        // The ordinary way out, on which the sanitizer looks for leaks.
        std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // With fatalSignal 0 the child has to exit with status 0, since no signal has that number.
    // With SIGABRT a clean exit counts as a failure too.
    const bool asExpected =
        WIFSIGNALED(status) ? WTERMSIG(status) == fatalSignal : status == 0 && !fatalSignal;
    // An ASSERT would leave just this function; the exception ends the calling test.
    if (!asExpected) throw std::runtime_error("the earlier run failed");
}

GameState PlayTest::Await(std::string_view what, const Condition& condition) {
    const double deadline = player->GetHost().RealTime() + PatienceSeconds;
    GameState state = State();
    // The first look comes before any frame runs, so a condition that already holds returns at
    // once.
    for (; !condition(state); state = State()) {
        if (player->GetHost().RealTime() > deadline) {
            state.board.reset();
            throw std::runtime_error(
                fmt::format("waited in vain for {}: {}", what, drive::ToJson(state).dump()));
        }
        player->RunFrames(FramesBetweenLooks);
    }
    return state;
}

void PlayTest::AwaitPopup(std::string_view name) {
    Await(name,
          [&](const GameState& state) { return !state.popups.empty() && state.popups.front() == name; });
}

GameState PlayTest::AwaitButton(std::string_view name) {
    return Await(name, [&](const GameState& state) { return CanClick(state, name); });
}

void PlayTest::EnterGame() {
    // The condition also acts: at each look it taps whatever stands in the way, so the order in
    // which the dialog, the home screen and an ad turn up does not matter.
    Await("the play stage", [&](const GameState& state) {
        for (const auto* inTheWay : {"PrivacyDialog.MainButton", "HomePanel.NextLevelBtn", "Ad.Close"}) {
            if (CanClick(state, inTheWay)) player->Tap(FindButton(state, inTheWay)->at);
        }
        return state.stage == "GamePlayState";
    });
    // The splash screen fades, and the buttons slide in.
    player->Wait(1);
}

void PlayTest::Click(std::string_view button) {
    const GameState state = AwaitButton(button);
    player->Tap(FindButton(state, button)->at);
    player->Wait(ReactionSeconds);
}

void PlayTest::TapHand() {
    const GameState state =
        Await("a hand", [](const GameState& now) { return now.hand && now.board && now.board->moving == 0; });
    player->Tap(*state.hand);
    player->Wait(ReactionSeconds);
}

void PlayTest::WinLevel() {
    // If Solve returns false, the win may still be on its way.
    if (!drive::Solve(*player))
        Await("the win", [](const GameState& state) { return state.stage == "GameCompleteState"; });
    AwaitPopup("SuccessPanel");
}

void PlayTest::GoToNextLevel() {
    Click("SuccessPanel.NextLevelBtn");
    EnterGame();
}

std::vector<services::Dictionary> PlayTest::TakeEvents(std::string_view name) {
    // The SDK hands events on in later frames.
    player->Wait(ReactionSeconds);
    // Events of other names stay in the backlog: taking "Guide" leaves a "Level_End" for a later
    // call.
    std::ranges::move(player->TakeEvents(), std::back_inserter(events_));
    std::vector<services::Dictionary> taken;
    for (const drive::AnalyticsEvent& event : events_) {
        if (event.name == name) taken.push_back(event.params);
    }
    std::erase_if(events_, [&](const drive::AnalyticsEvent& event) { return event.name == name; });
    return taken;
}

std::vector<int> PlayTest::TakeEventValues(std::string_view name, const std::string& parameter) {
    std::vector<int> values;
    // A missing parameter or one that is text throws here and ends the test.
    for (const services::Dictionary& params : TakeEvents(name))
        values.push_back(nlohmann::json::parse(services::ToJson(params)).at(parameter).get<int>());
    return values;
}

}  // namespace brightmere::testing
