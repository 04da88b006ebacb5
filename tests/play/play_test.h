// The fixture of the whole-game tests: the real game on the headless host, played by taps. Whatever waits
// for the game throws when it waits in vain, and so ends the test with what was on screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/preference_file.h"
#include "tests/support/engine_test.h"
#include "tools/drive/game_state.h"
#include "tools/drive/player.h"

namespace brightmere::testing {

class PlayTest : public ::testing::Test {
public:
    using Condition = std::function<bool(const drive::GameState&)>;

    PlayTest();
    ~PlayTest() override;

    /// Stores `preferences` over those of earlier runs, and starts the game. Once in a process.
    void Start(const PreferenceMap& preferences = {});
    /// Starts as a player who has finished both guides, and goes on until `level` can be played or a popup
    /// has opened over it.
    void StartAtLevel(int level, PreferenceMap preferences = {});
    /// Starts as a returning player whose next level is the third, and waits for the home screen.
    void StartAtHome(PreferenceMap preferences = {});
    /// Plays `run`, which calls `Start`, in a process of its own, and then closes that game. Only the data
    /// directory outlasts it. Call it before this process starts its own game. With `fatalSignal`, the run
    /// has to die of that signal instead.
    void InEarlierRun(const std::function<void()>& run, int fatalSignal = 0);

    static drive::GameState State() { return drive::ReadGameState(); }
    drive::GameState Await(std::string_view what, const Condition& condition);
    void AwaitPopup(std::string_view name);
    /// Until the button takes taps.
    drive::GameState AwaitButton(std::string_view name);
    /// Accepts the privacy policy and leaves the home screen, if either is in the way, and waits for the
    /// play stage.
    void EnterGame();
    /// Waits until the button takes taps, taps it, and gives it a moment to act.
    void Click(std::string_view button);
    /// Waits until the jewels rest, and taps where the tutorial's hand points.
    void TapHand();
    /// Solves the level and waits for the success popup.
    void WinLevel();
    /// From the success popup, past any ad, to the next level's play stage.
    void GoToNextLevel();

    /// The events called `name` since the last call for that name.
    std::vector<services::Dictionary> TakeEvents(std::string_view name);
    /// Their values of one whole-number parameter.
    std::vector<int> TakeEventValues(std::string_view name, const std::string& parameter);
    std::vector<int> GuideIds() { return TakeEventValues("Guide", "guide_id"); }

    TempDir dataDir;
    drive::Options options;
    std::vector<std::string> log;
    std::optional<drive::Player> player;

private:
    void Close();

    std::vector<drive::AnalyticsEvent> events_;
};

}  // namespace brightmere::testing
