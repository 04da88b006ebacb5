// Every shipped level is won by taps, one after the other, and play goes on past the last file.
#include <algorithm>
#include <set>

#include "engine/platform/preferences.h"
#include "flow/guides/guide_flags.h"
#include "framework/assets/resource_manager.h"
#include "framework/data/data_key.h"
#include "game/data/const.h"
#include "game/level_manager.h"
#include "game/levels/level_experiment_path_resolver.h"
#include "tests/play/play_test.h"
#include "tests/soak/board_checks.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using Paths = LevelExperimentPathResolver;

/// The levels are dealt out among this many tests, which can then run side by side.
constexpr int Shares = 6;
constexpr int LevelsFromThePool = 3;

bool IsShipped(const std::string& address) {
    return ResourceManager::Instance().ResPackage()->IsLocationValid(address);
}

// Parses the file apart from the game, so that the board in play can be compared with what was
// shipped.
LevelData::Rows StartingLayoutIn(const std::string& address) {
    const AssetHandle file = ResourceManager::Instance().ResPackage()->LoadAssetSync(address);
    return LevelData::Parse(file.AssetObject<TextAsset>()->Bytes()).InitialBoard;
}

// A test starts on level 1 and wins it, and from then on goes from win to win: Enter and
// GoToNextLevel both go on from the win that the call of Win before them has left.
class AllLevelsTest : public PlayTest {
public:
    /// With the tutorials behind the player, since they would have boosters used.
    void StartWithoutTutorials() {
        PreferenceMap preferences;
        for (const ItemType booster : AllItemTypes) {
            preferences.emplace(BoosterUnlockPersistence::RewardClaimedKey(booster), 1);
            preferences.emplace(BoosterUnlockPersistence::UseTutorialDoneKey(booster), 1);
        }
        StartAtLevel(1, preferences);
    }

    /// Goes on from the win of the level before, as though that had been `level` - 1.
    void Enter(int level) {
        // The win has already moved the game on by one level, so this has to be put in its place
        // before the next one is loaded.
        Preferences::SetInt(DataKey::LastLevelIndex, level);
        GoToNextLevel();
    }

    void Win(const std::string& address) {
        SCOPED_TRACE(address);
        const int level = State().level;
        // A win alone would not show that this file was played, and not another one.
        EXPECT_EQ(LevelManager::Instance()->CurrentLevelData()->InitialBoard, StartingLayoutIn(address));
        // A popup at this point is taken to be the rating dialog; the taps can begin once it has
        // gone.
        if (!State().popups.empty()) Click("RateDialog.m_CloseBtn");
        Await("a free board", [](const drive::GameState& state) { return state.popups.empty(); });
        WinLevel();
        CheckBoardAtRest();
        // The level counts up with the win itself, before the next one is entered.
        EXPECT_EQ(State().level, level + 1);
        // Taps alone have to do: a booster used on the way would have left an event.
        EXPECT_THAT(TakeEvents("Item_Use"), IsEmpty());
    }
};

// The parameter is the share, from 0 to Shares - 1, and serves as the offset of its first level.
class LevelShareTest : public AllLevelsTest, public WithParamInterface<int> {};

TEST_P(LevelShareTest, WinsItsLevelsOfBothSetsByTaps) {
    StartWithoutTutorials();
    Win(Paths::GetNormalAddress(1));
    const int total = LevelManager::Instance()->GetTotalLevels();
    ASSERT_GT(total, Const::LevelRandomPoolMinIndex);
    // Share 2 plays the levels 3, 9, 15 and so on, so the six shares together meet each level
    // once.
    for (int level = 1 + GetParam(); level <= total; level += Shares) {
        for (const int group : {0, 1}) {
            const std::string address =
                group == 0 ? Paths::GetNormalAddress(level) : Paths::GetNormalBAddress(level);
            // A level need not come in both sets.
            if (!IsShipped(address)) continue;
            // Chosen before Enter, so that the level is loaded from the set that `address` belongs
            // to.
            Preferences::SetInt(ExpKey::LevelGroup, group);
            Enter(level);
            Win(address);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelShareTest, Range(0, Shares));

TEST_F(AllLevelsTest, GoesOnPastTheLastFileWithoutRepeatingOne) {
    StartWithoutTutorials();
    Win(Paths::GetNormalAddress(1));
    const int total = LevelManager::Instance()->GetTotalLevels();
    Enter(total);
    Win(Paths::GetNormalAddress(total));

    std::set<int> played;
    for (int level = total + 1; level <= total + LevelsFromThePool; ++level) {
        GoToNextLevel();
        EXPECT_EQ(State().level, level);
        const int file = Preferences::GetInt(DataKey::LevelRandomBoundAssetIndex);
        // The file has to come from the pool and be new to this loop. It is an assertion, since
        // Win would go on to compare the board with that very file.
        ASSERT_THAT(file, AllOf(Ge(Const::LevelRandomPoolMinIndex), Le(total),
                                Not(AnyOfArray(played.begin(), played.end()))));
        played.insert(file);
        Win(Paths::GetNormalAddress(file));
    }
}

}  // namespace
}  // namespace brightmere::testing
