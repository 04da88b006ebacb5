/*
 * Checks what a level keeps when it is left, reloaded, restored or replayed, and how its plays are
 * counted. Most tests play a small written board as TextLevel, change it with a few moves, load it
 * again and compare board, tray, statistics and preferences. Progress is stored as JSON text in
 * the preferences under a key for each level, so tests can also plant a save by hand. A save that
 * is present changes how the next load starts and counts, so tests with several rounds set or
 * delete it before each one.
 */
#include <limits>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "game/progress/game_session_stats.h"
#include "game/progress/level_analytics_session.h"
#include "game/progress/level_progress.h"
#include "game/progress/level_progress_persistence.h"
#include "game/rules/tray_layout.h"
#include "tests/game/board_test.h"

namespace brightmere::testing {
namespace {

using rules::SlotPosition;

class SavesTest : public BoardTest {
public:
    // A space starts a new row, so both texts are boards of two rows of four. The picture is the
    // solved layout, and the start is where play begins.
    static constexpr const char* Picture = "aabb ccdd";
    static constexpr const char* Start = "bbaa ddcc";

    // From "bbaa ddcc", the first move parks bb in the tray and the second brings aa to the left.
    // That leaves "aa.. ddcc" with colour a complete.
    void PlayTwoMoves() {
        Play(Picture, Start);
        Move({0, 0}, SlotPosition(0));
        Move({2, 0}, {0, 0});
    }

    static std::string Stored() {
        return Preferences::GetString(LevelProgressPersistence::GetKey(TextLevel));
    }
};

TEST_F(SavesTest, ALevelLeftMidwayComesBackAsItWas) {
    PlayTwoMoves();
    // Time enough for the completed colour to open its three slots, from 12 to 15, before the
    // level is left.
    RunSeconds(3);
    GameSessionStats::TickTiming(42);
    LevelAnalyticsSession::RegisterBoosterUse(ItemType::Broom);
    // Loading another level and coming back makes the second load restore the progress. The test
    // itself never asks for a save.
    Play(2);
    Play(TextLevel);

    EXPECT_EQ(BoardText(), "aa.. ddcc");
    EXPECT_EQ(TrayText(), "bb");
    EXPECT_EQ(CountUsableSlots(), 15);
    EXPECT_TRUE(BoardIsSound());
    EXPECT_EQ(GameSessionStats::PlayerBatchMoveCount(), 2);
    EXPECT_EQ(GameSessionStats::FormatPlayTimeForUi(), "00:42");
    EXPECT_EQ(LevelAnalyticsSession::BroomUseCount(), 1);
    // Coming back to a saved level continues the same play, so the count stays at 1.
    EXPECT_EQ(LevelAnalyticsSession::CurrentPlayTimes(), 1);

    // Colour a is still complete on the restored board, so this check meets it again. Paying for
    // it twice would give 18 slots.
    Controller().ExternalTriggerWinCheck();
    RunSeconds(3);
    EXPECT_EQ(CountUsableSlots(), 15) << "a colour pays once";
}

// A restore takes the jewels that are on the board for the saved ones. Whatever they were doing, they must
// end as those of a level that has just been built.
TEST_F(SavesTest, ARestoreOverABoardInPlayLeavesItAsOverAFreshOne) {
    // Gives one text for each jewel with its place, parent, state and look, so that two boards can
    // be compared as lists. The sprite is written as an address, so both lists have to be taken
    // while the same sprites are alive, here within one load.
    const auto describe = [] {
        std::vector<std::string> looks;
        for (const auto& jewel : Level().AllJewels()) {
            const SceneObject& object = jewel->GetObject();
            const SceneObject& cell = jewel->CurrentCell()->GetObject();
            const Placement& at = object.GetPlacement();
            looks.push_back(fmt::format(
                "{} on {} {}, {} from last under {}, active {}, selected {}, moving {}, at {} {} size {} {} "
                "scale {} {} turned {}, {} {}",
                jewel->ColorId(), cell.AnchoredPosition().x, cell.AnchoredPosition().y,
                object.Parent()->ChildCount() - object.SiblingIndex(),
                object.Parent() == &cell ? "it" : "board", object.ActiveInHierarchy(), jewel->IsSelected(),
                jewel->IsAnimatingLayoutMove(), at.anchoredPosition.x, at.anchoredPosition.y, at.sizeDelta.x,
                at.sizeDelta.y, at.scale.x, at.scale.y, at.eulerAngles.z,
                fmt::ptr(object.GetComponent<Image>()->GetSprite().get()),
                object.GetComponent<Image>()->GetColor().a));
        }
        return looks;
    };
    PlayTwoMoves();
    Level().TrySaveLevelProgress();
    // The save is held as a value, so later moves, which may write a new one, do not change what
    // is applied below.
    const LevelProgressSaveData save = LevelProgressPersistence::TryLoad(TextLevel).value();
    LeaveScreen();
    Play(TextLevel);
    const auto fresh = describe();
    ASSERT_EQ(TrayText(), "bb");

    // Jewels go from the tray and to it, complete their colour, and a group is caught as it lifts.
    Move(SlotPosition(0), {2, 0});
    // The board reads "aabb ddcc" by now. This sends cc to the tray, and the tap after it lifts
    // dd, which three frames leave partway.
    Move({2, 1}, SlotPosition(0));
    TapCell({0, 1});
    RunFrames(3);
    // Applied straight to the running level without a load, so the jewels in play have to be reset
    // by the restore itself.
    ASSERT_TRUE(ApplyLevelProgressFromSave(Level().Parts(), save));
    EXPECT_EQ(describe(), fresh);
    EXPECT_EQ(BoardText(), "aa.. ddcc");
    EXPECT_TRUE(BoardIsSound());
}

TEST_F(SavesTest, AMoveSavesTheLayoutBeforeItAndNothingIsSavedInFlight) {
    Play(Picture, Start);
    TapCell({0, 0});
    TapCell(SlotPosition(0));
    // Asked for right after the tap that sends the group to the tray, while it is on its way.
    Level().TrySaveLevelProgress();
    const auto save = LevelProgressPersistence::TryLoad(TextLevel).value();
    EXPECT_EQ(save.PlayerBatchMoveCount, 1);
    // Type 0 is a board cell. The move is already counted, yet the save still has every jewel on
    // the board and none in the tray.
    EXPECT_THAT(save.Jewels, Each(Field(&SavedJewelPlacement::CellType, 0)));
}

TEST_F(SavesTest, NoFrameOfALoadWritesASave) {
    PlayTwoMoves();
    Level().TrySaveLevelProgress();
    const std::string saved = Stored();
    for (int level : {3, TextLevel}) {
        // The loop's step runs the frames, so a save is attempted between them for as long as the
        // level is loading. Neither the stored text of TextLevel nor the empty place of level 3
        // may change.
        for (Level().LoadLevelIndex(level); Level().IsLevelLoading(); RunFrames()) {
            Level().TrySaveLevelProgress();
            ASSERT_EQ(Stored(), saved);
            ASSERT_FALSE(LevelProgressPersistence::HasSave(3));
        }
    }
    EXPECT_EQ(TrayText(), "bb");
}

TEST_F(SavesTest, ASaveThatDoesNotFitOrCannotBeReadGivesAFreshLevel) {
    PlayTwoMoves();
    LeaveScreen();
    // The stored layout has two rows of four and this board three rows of three, so the save is
    // dropped and the level starts with no moves.
    Play("aab bcc .dd", "bba acd .dc");
    EXPECT_EQ(BoardText(), "bba acd .dc");
    EXPECT_EQ(GameSessionStats::PlayerBatchMoveCount(), 0);
    EXPECT_FALSE(LevelProgressPersistence::HasSave(TextLevel));

    LeaveScreen();
    // The JSON breaks off inside an object, so it cannot be parsed.
    Preferences::SetString(LevelProgressPersistence::GetKey(TextLevel), R"({"jewels": [{"colorId")");
    Play(Picture, Start);
    EXPECT_EQ(BoardText(), Start);
}

TEST_F(SavesTest, ASaveThatIsThereCountsNoNewPlayWhetherItCanBeUsedOrNot) {
    /// Only the board cells of a written board, left to right and row by row.
    const auto saveOf = [](std::string_view jewels) {
        LevelProgressSaveData save;
        // Letters become colour numbers from 1, so "ab" gives colour 1 at column 0 and colour 2 at
        // column 1. A dot moves on a column without adding a jewel.
        for (int x = 0, y = 0; const char letter : jewels) {
            if (letter == ' ') {
                ++y, x = 0;
                continue;
            }
            if (letter != '.') save.Jewels.push_back({letter - 'a' + 1, 0, x, y});
            ++x;
        }
        return save.ToJson();
    };
    // `counted` tells whether the load raises the play count from 4 to 5, and `kept` whether a
    // save is there afterwards. Within this test the name hides the fixture's function.
    struct Stored {
        const char* what;
        std::optional<std::string> value;
        const char* board;
        bool counted;
        bool kept;
    };
    const std::string playTimesKey =
        fmt::format("{}{}", LevelAnalyticsSession::PlayTimesKeyPrefix, TextLevel);
    // Only the case without stored text counts a play. Of the other four, just the fitting one
    // changes the board. The refused save has seven jewels for a board of eight and is deleted,
    // while the empty and the unreadable ones stay.
    for (const Stored& stored :
         std::initializer_list<Stored>{{"none", std::nullopt, Start, true, false},
                                       {"fitting", saveOf("abab cdcd"), "abab cdcd", false, true},
                                       {"refused", saveOf("abab cdc."), Start, false, false},
                                       {"empty", R"({"jewels": []})", Start, false, true},
                                       {"unreadable", R"({"jewels": [{"colorId")", Start, false, true}}) {
        SCOPED_TRACE(stored.what);
        // The first round has no screen yet. Later rounds leave theirs before the preferences are
        // set, so that leaving cannot overwrite the prepared values.
        if (screen) LeaveScreen();
        Preferences::SetInt(playTimesKey, 4);
        const std::string key = LevelProgressPersistence::GetKey(TextLevel);
        if (stored.value)
            Preferences::SetString(key, *stored.value);
        else
            Preferences::DeleteKey(key);

        Play(Picture, Start);
        EXPECT_EQ(BoardText(), stored.board);
        EXPECT_EQ(Preferences::GetInt(playTimesKey), stored.counted ? 5 : 4);
        EXPECT_EQ(LevelAnalyticsSession::CurrentPlayTimes(), stored.counted ? 5 : 4);
        EXPECT_EQ(LevelProgressPersistence::HasSave(TextLevel), stored.kept);
        EXPECT_TRUE(BoardIsSound());
    }
}

TEST_F(SavesTest, APlayCountStopsAtTheLargestInt) {
    constexpr int Most = std::numeric_limits<int>::max();
    const std::string key = fmt::format("{}{}", LevelAnalyticsSession::PlayTimesKeyPrefix, TextLevel);
    struct Counted {
        int stored;
        int afterLoad;
        int afterReplay;
    };
    // From 0 the count goes to 1 and then 2. From one below the limit it reaches the limit and
    // stays there on the replay, since one more would overflow an int.
    for (const Counted& counted :
         std::initializer_list<Counted>{{0, 1, 2}, {Most - 1, Most, Most}, {Most, Most, Most}}) {
        SCOPED_TRACE(counted.stored);
        if (screen) LeaveScreen();
        // A save left by the round before would make this load count no play.
        LevelProgressPersistence::Delete(TextLevel);
        Preferences::SetInt(key, counted.stored);

        Play(Picture, Start);
        EXPECT_EQ(Preferences::GetInt(key), counted.afterLoad);
        EXPECT_EQ(LevelAnalyticsSession::CurrentPlayTimes(), counted.afterLoad);

        Level().ReplayLevel();
        RunSeconds(1);
        EXPECT_EQ(Preferences::GetInt(key), counted.afterReplay);
        EXPECT_EQ(LevelAnalyticsSession::CurrentPlayTimes(), counted.afterReplay);
    }
}

TEST_F(SavesTest, ABoardThatIsCompleteWhenPlayBeginsIsWon) {
    Play(Picture, Start);
    RunFrames();
    // No win check runs here, so the stage stays Play and the win can only come from the load that
    // follows.
    Level().DebugSnapAllJewelsToSolvedLayoutWithoutWinCheck();
    RunSeconds(1);
    ASSERT_EQ(flow.stage, FakeFlow::Stage::Play);
    Play(TextLevel);
    EXPECT_TRUE(RunUntil([&] { return settlements == 1; }));
    EXPECT_EQ(DataManager::LevelId(), TextLevel + 1);
}

TEST_F(SavesTest, AReplayStartsOverInPlaceAsANewAttempt) {
    PlayTwoMoves();
    // These two taps send bb back towards the board, and the replay is called without waiting for
    // it to settle.
    TapCell(SlotPosition(0));
    TapCell({2, 0});
    Level().ReplayLevel();
    RunSeconds(3);
    EXPECT_EQ(BoardText(), Start);
    EXPECT_TRUE(BoardIsSound());
    EXPECT_FALSE(LevelProgressPersistence::HasSave(TextLevel));
    // The first attempt has to end before the second one starts, and the replay raises the play
    // count to 2.
    EXPECT_THAT(flow.events, ElementsAre("start", "end 0", "start"));
    EXPECT_EQ(LevelAnalyticsSession::CurrentPlayTimes(), 2);
    EXPECT_EQ(LevelAnalyticsSession::CurrentEnterWay(), EnterWay::Replay);
}

TEST_F(SavesTest, ABoosterCountAtItsLimitCanStillGrow) {
    Play(Picture, Start);
    // One more use on top of the largest int must not turn the count negative.
    LevelAnalyticsSession::RestoreBoosterCounts(std::numeric_limits<int>::max(), 0, 0);
    LevelAnalyticsSession::RegisterBoosterUse(ItemType::MagicWand);
    EXPECT_GT(LevelAnalyticsSession::MagicUseCount(), 0);
}

// The 5 seconds before any action do not count, the 90 after the first action count as 60, and the
// 7 after the second count in full: 67 seconds, or "01:07".
TEST(GameSessionStats, TheClockRunsFromAnActionUntilAMinuteWithoutOne) {
    const auto wait = [](int seconds) {
        for (int i = 0; i < seconds; ++i) GameSessionStats::TickTiming(1);
    };
    GameSessionStats::ResetForNewLevel();
    wait(5);
    GameSessionStats::NotifyPlayerActivity();
    wait(90);
    GameSessionStats::NotifyPlayerActivity();
    wait(7);
    EXPECT_EQ(GameSessionStats::FormatPlayTimeForUi(), "01:07");
}

}  // namespace
}  // namespace brightmere::testing
