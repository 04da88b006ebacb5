/*
 * Checks how a level's procedure moves between play, pause, completion and home, and what each
 * move does to input, the play clock, the panel and the saved data. The tests start at a chosen
 * level, act through buttons or call the procedure and level manager directly, and read the result
 * from a state snapshot or from the live objects. The direct calls matter where a button would be
 * blocked, since the code behind it has to hold on its own.
 */
#include "flow/procedures/game_procedure.h"

#include "engine/assets/asset_system.h"
#include "engine/platform/preferences.h"
#include "flow/procedures/home_procedure.h"
#include "flow/screens/game_panel.h"
#include "framework/core/procedure_manager.h"
#include "framework/data/data_manager.h"
#include "framework/text/l10n.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/progress/game_session_stats.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using drive::GameState;

class GameProcedureTest : public PlayTest {
protected:
    // Valid just while a level's procedure is running: Instance() is null once the app has gone
    // home.
    static GameProcedure& Game() { return *GameProcedure::Instance(); }
    static float BoosterBarY() { return GamePanel::Instance()->ItemObj->AnchoredPosition().y; }
};

TEST_F(GameProcedureTest, PauseStopsInputAndTheClockAndResumesWithoutAnEntrance) {
    StartAtLevel(3);
    drive::Solve(*player, 1);
    const float rest = BoosterBarY();
    Click("GamePanel.SettingBtn");
    // Read after the pause has begun, so the clock must show exactly this value two seconds later.
    const float played = GameSessionStats::GamePlayUnscaledSeconds();
    player->Wait(2);
    EXPECT_EQ(State().stage, "GamePauseState");
    EXPECT_FALSE(GameController::Instance()->IsEnabled());
    EXPECT_EQ(GameSessionStats::GamePlayUnscaledSeconds(), played);

    // Moves the bar one unit off its resting place as a marker. An entrance played on resuming
    // would bring it back to rest, so finding it still at rest + 1 shows that none ran.
    GamePanel::Instance()->ItemObj->SetAnchoredPosition({0, rest + 1});
    Click("GameSettingDialog.CloseButton");
    player->Wait(1);
    EXPECT_TRUE(GameController::Instance()->IsEnabled());
    EXPECT_GT(GameSessionStats::GamePlayUnscaledSeconds(), played);
    EXPECT_EQ(BoosterBarY(), rest + 1);
}

TEST_F(GameProcedureTest, AWinUnderTheSettingsIsCommittedOnceAndLeavesNoSave) {
    StartAtLevel(3);
    drive::Solve(*player, 1);
    Click("GamePanel.SettingBtn");
    LevelManager::Instance()->DebugForceCompleteCurrentLevelAndShowSettlement();
    // The win is already committed here. Neither entering completion again nor resuming from the
    // pause may commit it twice or bring play back.
    Game().EnterCompleteStage();
    Game().ResumeFromPauseStage();
    player->Wait(0.5);
    const GameState state = State();
    EXPECT_EQ(state.stage, "GameCompleteState");
    // The stored level has moved on to 4 while the panel still shows the one just won.
    EXPECT_EQ(state.level, 4);
    EXPECT_THAT(state.texts, Contains("Level 3"));
    EXPECT_THAT(state.popups, Not(Contains("GameSettingDialog")));
    EXPECT_FALSE(CanClick(state, "GamePanel.SettingBtn"));
    EXPECT_THAT(TakeEventValues("Level_End", "pass"), ElementsAre(1));

    ProcedureManager::Instance().ChangeState<HomeProcedure>();
    EXPECT_EQ(GameProcedure::Instance(), nullptr);
    // Both keys are checked, because a save could be left under the level won or under the next
    // one.
    EXPECT_FALSE(Preferences::HasKey("Data_3") || Preferences::HasKey("Data_4"));
}

TEST_F(GameProcedureTest, WithoutTheCurtainEachLoadParksTheButtonsAndSlidesThemBack) {
    StartAtLevel(3, {{"DebugLoadScene", 0}});
    const float rest = BoosterBarY();
    for (int load = 0; load < 2; ++load) {
        LevelManager::Instance()->DebugLoadLevelByOffset(1);
        player->RunFrames();
        EXPECT_THAT(State().popups, IsEmpty());
        // One frame after the load the bar sits 460 below its rest, before the slide back has
        // begun to show.
        EXPECT_EQ(BoosterBarY(), rest - 460);
        // The second load cuts the first one's slide short.
        Await("play", [](const GameState& state) { return state.stage == "GamePlayState"; });
    }
    player->Wait(0.5);
    // Measured against the place read before either load. A slide that took the cut-off position
    // for its goal would end elsewhere.
    EXPECT_EQ(BoosterBarY(), rest);
    EXPECT_THAT(State().texts, Contains("Level 5"));
}

TEST_F(GameProcedureTest, TheSettingsWaitForJewelsInFlight) {
    StartAtLevel(3);
    for (int tap = 0; tap < 2; ++tap) player->Tap(drive::NextTap(*State().board).value());
    // Without jewels in flight the checks below would prove nothing, so the test stops here.
    ASSERT_GT(State().board->moving, 0);
    EXPECT_FALSE(CanClick(State(), "GamePanel.SettingBtn"));
    // Calls the handler past the blocked button, which must refuse by itself.
    GamePanel::OnSettingBtnClicked();
    EXPECT_THAT(State().popups, IsEmpty());
    EXPECT_TRUE(CanClick(Await("rest", [](const GameState& state) { return state.board->moving == 0; }),
                         "GamePanel.SettingBtn"));
}

TEST_F(GameProcedureTest, OnlyARegularIsAskedForARatingAfterLevelSix) {
    StartAtLevel(8);
    EXPECT_THAT(State().popups, IsEmpty());

    // The simulated day is the last of these.
    DataManager::SetUserActiveDayList({20260227, 20260301, 20260302});
    LevelManager::Instance()->DebugLoadLevelByOffset(1);
    AwaitPopup("RateDialog");
}

TEST_F(GameProcedureTest, ALevelThatCannotBeLoadedSaysSoAndLeadsHome) {
    Start({{"LastLevelIndex", 3}, {"zolt_privacy_policy_shown", 1}});
    // An unfinished JSON text takes the place of level 3 before the home button loads it.
    AssetSystem::SetOverlay({.texts = {{"level-3_level", "{"}}});
    Await("home", [](const GameState& state) { return state.procedure == "HomeProcedure"; });
    player->Wait(1);
    Click("HomePanel.NextLevelBtn");
    player->Wait(3);
    EXPECT_THAT(State().popups, ElementsAre("LevelErrorDialog"));
    EXPECT_THAT(State().texts, Contains(L10n::Get("k_level_load_failed")));

    Click("LevelErrorDialog.HomeBtn");
    player->Wait(1);
    // The failed load must leave the home screen usable and the player on the same level.
    EXPECT_TRUE(CanClick(State(), "HomePanel.NextLevelBtn"));
    EXPECT_EQ(State().level, 3);
}

}  // namespace
}  // namespace brightmere::testing
