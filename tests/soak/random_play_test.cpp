// Random play over several runs of one install, while the services fail at random.
#include "framework/data/data_manager.h"
#include "tests/soak/random_player.h"
#include "tests/soak/random_world.h"
#include "tests/soak/soak_test.h"

namespace brightmere::testing {
namespace {

// scripts/soak counts on 2,000 inputs a seed.
constexpr int Runs = 2;
constexpr int InputsBeforeWin = 850;
constexpr int InputsAfterWin = 150;

class RandomPlayTest : public SoakTest {
public:
    void PlayOneRun(Dice hands) {
        RandomPlayer random(*player, hands);
        random.Play(InputsBeforeWin);
        PlayOnUntil("play", [](const drive::GameState& state) { return state.stage == "GamePlayState"; });
        PlayOnUntil("the win",
                    [](const drive::GameState& state) { return state.stage == "GameCompleteState"; });
        PlayOnUntil("the next level",
                    [](const drive::GameState& state) { return state.stage == "GamePlayState"; });
        // The run ends in the thick of things, for the next one to pick up.
        random.Play(InputsAfterWin);
    }
};

TEST_P(RandomPlayTest, KeepsTheBoardWholeAndTheLevelWinnable) {
    if (dice.OneIn(6)) options.appVersion = "1.0.1";
    PreferenceMap profile = RandomProfile(dice);
    for (int run = 0; run < Runs; ++run, profile.clear()) {
        WriteRandomExperiments(dice, options.dataDir);
        const Dice hands = PrepareRun();
        InEarlierRun([&] {
            Start(profile);
            PlayOneRun(hands);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayTest, ValuesIn(Seeds(12)), PrintToStringParamName());

}  // namespace
}  // namespace brightmere::testing
