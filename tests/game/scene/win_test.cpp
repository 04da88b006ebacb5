/*
 * Checks what follows a completed colour and a completed board: the sound, the opening tray slots,
 * the success panel, the settlement and the next level. The tests bring a one-row board to either
 * state with the fixture's helpers, then run the host's clock and compare delays within a few
 * hundredths of a second. Others cut in with a replay, a load or a restart, to see that pending
 * steps end with their level.
 */
#include "framework/data/exp_manager.h"
#include "game/board/board_sounds.h"
#include "game/data/const.h"
#include "game/progress/level_progress_persistence.h"
#include "game/rules/tray_layout.h"
#include "tests/game/board_test.h"

namespace brightmere::testing {
namespace {

using rules::SlotPosition;

class WinTest : public BoardTest {
public:
    /// The third colour is complete from the start.
    void CompleteFirstColor() {
        // From "bbcaa", parking bb and moving aa to the left gives "aac..", which completes colour
        // a. The bb stays in the tray for CompleteBoard.
        Play("aacbb", "bbcaa");
        Move({0, 0}, SlotPosition(0));
        Move({3, 0}, {0, 0});
    }

    void CompleteBoard() {
        CompleteFirstColor();
        // Lets the first colour's celebration and slots finish before the last group is seated.
        RunSeconds(3);
        Move(SlotPosition(0), {3, 0});
    }

    // Counts from the moment of the call, so calls in a row measure the steps between one event
    // and the next.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = host.RealTime();
        EXPECT_TRUE(RunUntil(condition));
        return host.RealTime() - start;
    }
};

TEST_F(WinTest, ACompletedColourIsCelebratedAndOpensThreeSlotsOneByOne) {
    CompleteFirstColor();
    EXPECT_NEAR(SecondsUntil([&] { return CountPlayed(BoardSound::ColorDone) == 1; }), 0.7, 0.04);
    // The unlocked count is 15 as soon as the sound plays, while the usable slots catch up later,
    // through 13 to 15.
    EXPECT_EQ(Level().UnlockedBufferSlots(), 15);
    EXPECT_NEAR(SecondsUntil([] { return CountUsableSlots() == 13; }), 0.35, 0.04);
    EXPECT_NEAR(SecondsUntil([] { return CountUsableSlots() == 15; }), 0.8, 0.04);

    Controller().ExternalTriggerWinCheck();
    RunSeconds(4);
    EXPECT_EQ(CountPlayed(BoardSound::ColorDone), 1);
    EXPECT_EQ(CountUsableSlots(), 15);
}

TEST_F(WinTest, TheOpenTrayExperimentHasEverySlotUsableHoweverTheLevelBegins) {
    CompleteFirstColor();
    ExpManager::SetBufferUnlock(true);
    Play(TextLevel);
    ASSERT_EQ(TrayText(), "bb");
    EXPECT_EQ(CountUsableSlots(), 24) << "restored from a save with 12";
    Level().ReplayLevel();
    EXPECT_EQ(CountUsableSlots(), 24);
    std::string message;
    // The extra row adds 12 slots to the 24, and the next level keeps them.
    Level().DebugTryAddBufferRow(message);
    EXPECT_EQ(CountUsableSlots(), 36);
    Play(2);
    EXPECT_EQ(CountUsableSlots(), 36);
}

TEST_F(WinTest, TheWinIsCommittedAtOnceAndThenPresentedInSteps) {
    CompleteBoard();
    EXPECT_EQ(flow.stage, FakeFlow::Stage::Complete);
    Level().boardContainer->SetLocalScale(2);
    EXPECT_NEAR(SecondsUntil([&] { return flow.successPanel.has_value(); }), 1.4 + 0.35, 0.05);
    // CompleteBoard makes three moves. The 4 is the two a and two b jewels, without the c that was
    // in place from the start.
    EXPECT_THAT(*flow.successPanel, FieldsAre("00:00", "3", "4"));
    // About 1.32 seconds, measured from the panel's appearance and not from the win.
    EXPECT_NEAR(SecondsUntil([&] { return settlements > 0; }), 0.65 + (2 * 4 + 29) / 60.0 + 0.05, 0.05);

    Controller().ExternalTriggerWinCheck();
    Level().TriggerSettlement();
    RunSeconds(5);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(Level().UnlockedBufferSlots(), 15) << "the last colour opens nothing";
    EXPECT_TRUE(BoardIsSound());
}

TEST_F(WinTest, ACrashRightAfterTheWinFindsTheNextLevelAndNoSave) {
    CompleteBoard();
    const TempDir crashed;
    // The copy is taken while the first engine still runs, so it holds just what was on disk right
    // after the win.
    std::filesystem::copy(dataDir.Path(), crashed.Path());
    options.dataDir = crashed.Path();
    RestartEngine();
    EXPECT_EQ(DataManager::LevelId(), TextLevel + 1);
    EXPECT_FALSE(LevelProgressPersistence::HasSave(TextLevel));
    // The copied folder belongs to a local object that goes before the fixture does, so the engine
    // using it has to end first.
    engine.reset();
}

TEST_F(WinTest, AWinThatOvertakesALongMoveCountsItsJewelsAndLeavesNoneAstray) {
    // The a group sets off under a delay of 60 frames and the b group under 0, so b can arrive
    // while a is still travelling. The value is shared by all tests and is put back at the end.
    Const::DelayFrames = 60;
    Play("aaaaaabbbbbb", "bbbbbbaaaaaa");
    Move({0, 0}, SlotPosition(0));
    TapCell({6, 0});
    TapCell({0, 0});
    Const::DelayFrames = 0;
    Move(SlotPosition(0), {11, 0});
    ASSERT_TRUE(RunUntil([&] { return settlements > 0; }));
    EXPECT_EQ(flow.successPanel->completedJewels, "12");
    EXPECT_TRUE(BoardIsSound());
    Const::DelayFrames = Const::DefaultDelayFrames;
}

TEST_F(WinTest, WhatIsStillToComeEndsWithItsLevel) {
    const std::function<void()> endings[] = {[] { Level().ReplayLevel(); }, [] { Level().LoadLevelIndex(2); },
                                             [&] { Play(2); }};
    for (const auto& end : endings) {
        // The sound comes at 0.7 seconds and the first slots at about 1.05, so 0.1 cuts in before
        // both and 1.0 between them.
        for (double delay : {0.1, 1.0}) {
            LevelProgressPersistence::Delete(TextLevel);
            CompleteFirstColor();
            RunSeconds(delay);
            // After the longer delay the sound has already played once, and only what comes after
            // the ending should count.
            host.audio->ClearPlayed();
            end();
            RunSeconds(4);
            EXPECT_EQ(CountPlayed(BoardSound::ColorDone), 0);
            EXPECT_EQ(CountUsableSlots(), 12);
        }
    }
    LevelProgressPersistence::Delete(TextLevel);
    CompleteBoard();
    Level().LoadNextLevel();
    RunSeconds(6);
    EXPECT_EQ(flow.stage, FakeFlow::Stage::Play);
    EXPECT_FALSE(flow.successPanel);
    EXPECT_EQ(settlements, 0);
}

}  // namespace
}  // namespace brightmere::testing
