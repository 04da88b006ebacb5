/*
 * Checks that levels load gradually, can be interrupted at any point tried here, and fail without
 * blocking the next load. The tests open and leave the screen or start loads back to back, then
 * look at the recorded events and the finished board. Level files are replaced or hidden through
 * the asset overlay. The last test needs no board: it asks which file a level number beyond the
 * last file is played from.
 */
#include <set>

#include "engine/assets/asset_system.h"
#include "engine/platform/preferences.h"
#include "framework/data/exp_manager.h"
#include "game/levels/level_loader.h"
#include "game/levels/level_random_pool.h"
#include "game/progress/level_analytics_session.h"
#include "tests/game/board_test.h"

namespace brightmere::testing {
namespace {

using LoadingTest = BoardTest;

TEST_F(LoadingTest, ABoardIsBuiltAFewObjectsAFrameAndOnlyTheNewestLoadIsAnnounced) {
    Play(10);
    std::vector<int> announced;
    // Subscribed after level 10 is ready, so that its announcement is not in the list.
    Level().OnLevelGameplayReady.Subscribe(*this, [&](int level) { announced.push_back(level); });
    // Each pass starts the load again over the previous one, interrupted after a different number
    // of frames; none of these loads may be announced.
    for (int frames : {0, 3, 20, 45}) {
        Level().LoadLevelIndex(30);
        RunFrames(frames);
    }
    const auto countObjects = [] {
        const auto onBoard = [](const auto& cell) { return cell->Type() == CellType::Board; };
        return std::ranges::count_if(Level().AllCells(), onBoard) + std::ssize(Level().AllJewels());
    };
    for (Level().LoadLevelIndex(4); Level().IsLevelLoading();) {
        // The counts are signed: a frame that clears the old board gives a negative difference and
        // passes.
        const auto before = countObjects();
        RunFrames();
        ASSERT_LE(countObjects() - before, LevelLoader::LoadBatchSize);
    }
    EXPECT_THAT(announced, ElementsAre(4));
    EXPECT_TRUE(BoardIsSound());
}

TEST_F(LoadingTest, ALoadEndsWithItsScreenWhereverItHasGot) {
    DataManager::SetLevelId(3);
    // Leaving after 0 to 11 frames hits the load at different stages. The two seconds afterwards
    // would expose one that had survived its screen.
    for (int frames = 0; frames < 12; ++frames) {
        OpenScreen();
        RunFrames(frames);
        LeaveScreen();
    }
    RunSeconds(2);
    EXPECT_EQ(flow.Count("start"), 0);
}

TEST_F(LoadingTest, ALevelThatCannotBeLoadedIsReportedOnceAndLeavesTheNextOneLoadable) {
    // The grid is two wide, but the row of the complete board has one entry.
    ReplaceLevelFile(
        5, R"({"grid": {"width": 2, "height": 1}, "completeBoard": [[1]], "initialBoard": [[1, 1]]})");
    DataManager::SetLevelId(5);
    OpenScreen();
    RunSeconds(2);
    EXPECT_THAT(flow.events, ElementsAre("failed 5"));
    EXPECT_EQ(CountLogged(R"("level-5_level": row 0 of "completeBoard")"), 1);
    EXPECT_EQ(LevelAnalyticsSession::CurrentPlayTimes(), 1);

    Level().DebugLoadLevelByOffset(1);
    WaitForPlay();
    EXPECT_TRUE(BoardIsSound());

    // Now the file is missing instead of malformed, which must also be reported once.
    AssetSystem::SetOverlay({.hides = [](std::string_view address) { return address.ends_with("_level"); }});
    Level().LoadNextLevel();
    RunSeconds(2);
    EXPECT_EQ(flow.Count("failed 6"), 1);
}

TEST_F(LoadingTest, TheSecondLevelSetFallsBackToTheFirstWhereItHasNoFile) {
    ReplaceLevelFile(2, "ab", "ba");
    ReplaceLevelFile(3, "ab", "ba");
    // Starts from the current overlay, because setting a new one would drop what it already holds.
    AssetOverlay overlay = AssetSystem::Overlay();
    overlay.hides = [](std::string_view address) { return address.starts_with("Normal_B_"); };
    // This text is found although its address matches the hiding rule, so level 2 has a file in
    // the second set and level 3 has none. Colours 4 and 3 read as d and c.
    overlay.texts["Normal_B_level-2_level"] =
        R"({"grid": {"width": 2, "height": 1}, "completeBoard": [[3, 4]], "initialBoard": [[4, 3]]})";
    AssetSystem::SetOverlay(overlay);
    ExpManager::SetLevelGroup(1);
    Play(2);
    EXPECT_EQ(BoardText(), "dc");
    Play(3);
    EXPECT_EQ(BoardText(), "ba");
}

using RandomPoolTest = EngineTest;

TEST_F(RandomPoolTest, PastTheLastFileEachRoundPlaysEveryLaterFileOnceAndANumberKeepsItsFile) {
    const auto resolve = LevelRandomPool::ResolveAssetLevelIndex;
    EXPECT_EQ(resolve(0, 50), 1);
    // With 20 files there is none after file 20 to draw from, so the last file is used.
    EXPECT_EQ(resolve(35, 20), 20);
    // With 25 files the pool is 21 to 25, and levels 26 to 30 and 31 to 35 are one round each. A
    // repeated file would leave the set short.
    for (int first : {26, 31}) {
        std::set<int> round;
        for (int level = first; level < first + 5; ++level) {
            const int file = resolve(level, 25);
            EXPECT_EQ(resolve(level, 25), file);
            round.insert(file);
        }
        EXPECT_THAT(round, ElementsAre(21, 22, 23, 24, 25));
    }
    // Of the stored entries 5 lies before the pool and 99 after the last file, so 23 is the one
    // left.
    Preferences::SetString(DataKey::LevelRandomPoolRemaining, "[5,23,99]");
    EXPECT_EQ(resolve(40, 25), 23);
    // A list cut off in the middle must still lead to a file from the pool.
    Preferences::SetString(DataKey::LevelRandomPoolRemaining, "[22,");
    EXPECT_THAT(resolve(41, 25), AllOf(Ge(21), Le(25)));
    EXPECT_EQ(resolve(41, 21), 21) << "a change of content drops the binding";
}

}  // namespace
}  // namespace brightmere::testing
