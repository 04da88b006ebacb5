// One install is killed again and again in the middle of random play, and has to start each time with all
// that it had saved.
#include <csignal>
#include <limits>
#include <vector>

#include <unistd.h>

#include "engine/base/scope_exit.h"
#include "framework/data/data_manager.h"
#include "tests/soak/database_writes.h"
#include "tests/soak/random_player.h"
#include "tests/soak/random_world.h"
#include "tests/soak/save_witness.h"
#include "tests/soak/soak_test.h"

namespace brightmere::testing {
namespace {

// scripts/soak counts on this many kills a seed.
constexpr int Kills = 10;
constexpr int LongestRunFrames = 3000;
constexpr int LongestRunWrites = 50;

ssize_t PassOn(const DiskWrite& write, size_t bytes) {
    return write(bytes);
}

/// The level and the boosters, which have to be kept from the moment that they change.
std::vector<int> KeptNow() {
    std::vector kept{DataManager::LevelId()};
    for (const ItemType type : AllItemTypes) kept.push_back(DataManager::GetBoosterCount(type));
    return kept;
}

class KillTest : public SoakTest {
public:
    /// The process picks the moment itself, so that a seed repeats it: between two frames, or before, in or
    /// after a write to the database, whichever comes first.
    void PlayUntilKilled(Dice chance, const PreferenceMap& profile) {
        SaveWitness witness(testimony.Path() / "testimony.json");
        const auto die = [&] {
            witness.Testify();
            kill(getpid(), SIGKILL);
        };
        int writesLeft =
            chance.OneIn(3) ? std::numeric_limits<int>::max() : chance.Between(1, LongestRunWrites);
        InterceptDatabaseWrites([&](const DiskWrite& write, size_t bytes) {
            // A grant of several boosters, say, is written in steps within one frame.
            witness.SeeWritten();
            if (--writesLeft > 0) return write(bytes);
            write(bytes * chance.Between(0, 4) / 4);
            die();
            return ssize_t{-1};
        });
        // A run that fails closes the game, whose last writes must not find the witness gone.
        const ScopeExit writeFreely([] { InterceptDatabaseWrites(&PassOn); });
        Start(profile);
        witness.Look();

        RandomPlayer random(*player, chance);
        int framesLeft = chance.Between(1, LongestRunFrames);
        std::vector<int> kept = KeptNow();
        random.afterEachStep = [&] {
            witness.Look();
            // Wins and boosters change seldom, and what they change must not wait for some later save.
            const std::vector<int> before = std::exchange(kept, KeptNow());
            if (--framesLeft == 0 || (before != kept && !chance.OneIn(4))) die();
        };
        random.Play(LongestRunFrames);
    }

    void StartAndWin() {
        SaveWitness witness(testimony.Path() / "testimony.json");
        Start();
        PlayOnUntil("the win", [&](const drive::GameState& state) {
            witness.Look();
            return state.stage == "GameCompleteState";
        });
    }

    TempDir testimony;
};

TEST_P(KillTest, StartsAgainWithAllThatWasSaved) {
    PreferenceMap profile = RandomProfile(dice);
    for (int kill = 0; kill < Kills; ++kill, profile.clear()) {
        const Dice chance = PrepareRun();
        InEarlierRun([&] { PlayUntilKilled(chance, profile); }, SIGKILL);
    }
    InEarlierRun([&] { StartAndWin(); });
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "preferences.db.damaged"));
}

INSTANTIATE_TEST_SUITE_P(, KillTest, ValuesIn(Seeds(4)), PrintToStringParamName());

}  // namespace
}  // namespace brightmere::testing
