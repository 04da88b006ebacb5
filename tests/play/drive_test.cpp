// What scripts rely on: docs/drive.md.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "tests/play/play_test.h"
#include "tools/drive/commands.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using nlohmann::json;

/// Two jewels out of place. The solver parks one, and then carries the other home.
constexpr std::string_view TwoStrays = R"({"grid": {"width": 4, "height": 2},
    "completeBoard": [[1, 1, 1, 1], [1, 1, 1, 2]], "initialBoard": [[1, 1, 1, 1], [2, 1, 1, 1]]})";

/// Far longer than the solver needs to give up, under the sanitizers too.
constexpr unsigned SolveSecondsAtMost = 20;

class DriveTest : public PlayTest {
public:
    std::vector<json> Script(const std::string& commands) {
        std::istringstream input(commands);
        std::stringstream output;
        drive::Serve(*player, input, output);
        std::vector<json> answers;
        for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
        return answers;
    }

    void StartOnLevel(std::string_view level) {
        options.levelsDir = levels.Path();
        std::ofstream(levels.Path() / "level-1.json") << level;
        StartAtLevel(1);
    }

    /// Leaves the release of a tap there unseen, as a resume once did. The game then sees the release of
    /// each later tap only during the next, and so each tap acts where the one before it was.
    void FallATapBehind(Vec2 at) {
        InputState& input = Engine::Current().GetInput();
        input.FingerDown(0, drive::FlipScreenY(at));
        player->RunFrames();
        input.FingerUp(0);
    }

    TempDir levels;
};

TEST_F(DriveTest, AnswersEveryBadLineWithAnErrorAndStopsAtQuit) {
    Start();
    const auto answers =
        Script("\njump\ntap 1\ntap 1 2 3\nwait nan\nwait -1\nup 3\ntext hello\nshot\n\xff\nquit\nstate\n");
    ASSERT_THAT(answers, SizeIs(11));
    for (size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(answers[i]["ok"] == false && answers[i]["error"].is_string()) << i;
    EXPECT_EQ(answers.back(), (json{{"ok", true}}));
}

TEST_F(DriveTest, PlaysTheScriptsOwnLevelWithItsPreferences) {
    const TempDir files;
    options.levelsDir = files.Path();
    options.prefsFile = files.Path() / "prefs";
    std::ofstream(*options.prefsFile)
        << R"({"GameplayGuide_Level1_Completed_v1": 1, "half": 0.5, "word": "7"})";
    std::ofstream(files.Path() / "level-1.json")
        << R"({"grid": {"width": 2, "height": 1}, "completeBoard": [[1, 2]], "initialBoard": [[2, 1]]})";
    Start();
    EnterGame();

    const auto answers = Script("state\nprefs\nnext\nsolve\nwait 1\nevents\nevents\nnext\n");
    const json& cells = answers[0]["board"]["cells"];
    EXPECT_EQ(answers[0]["stage"], "GamePlayState");
    ASSERT_EQ(cells.size(), 24 + 2);
    EXPECT_EQ(cells.back()["expects"], 2);
    EXPECT_EQ(cells.back()["jewel"], 1);
    EXPECT_LT(cells.back()["py"], answers[0]["board"]["trayRect"][1]);
    EXPECT_EQ(answers[1]["prefs"]["half"], 0.5);
    EXPECT_EQ(answers[1]["prefs"]["word"], "7");
    // Either jewel is a group of its own, and the first that the solver picks up is on the board.
    const json& tap = answers[2]["tap"];
    ASSERT_TRUE(tap.is_array());
    EXPECT_TRUE(std::ranges::any_of(cells, [&](const json& cell) {
        const auto near = [](const json& a, const json& b) {
            return std::abs(a.get<double>() - b.get<double>()) < 0.01;
        };
        return cell["y"] == 0 && near(cell["px"], tap[0]) && near(cell["py"], tap[1]);
    })) << tap;
    EXPECT_EQ(answers[3]["won"], true);
    EXPECT_THAT(answers[5].dump(), HasSubstr(R"("name":"Level_End")"));
    EXPECT_TRUE(answers[6]["events"].empty());
    EXPECT_TRUE(answers[7]["tap"].is_null());
}

/// What the script does between its first move and the pause, how many answers it then gets, and the message
/// should the second move fail.
struct ResumeRow {
    const char* name;
    const char* beforePause;
    size_t answers;
    const char* why;
};

class ResumeDriveTest : public DriveTest, public WithParamInterface<ResumeRow> {};

TEST_P(ResumeDriveTest, SolvesRightAfterAResume) {
    StartOnLevel(TwoStrays);
    const ResumeRow& row = GetParam();
    const auto answers =
        Script(fmt::format("solve 1\n{}pause\nwait 0.2\nresume\nsolve 1\nstate\n", row.beforePause));
    ASSERT_THAT(answers, SizeIs(row.answers));
    EXPECT_EQ(answers[row.answers - 2], (json{{"ok", true}, {"won", false}})) << row.why;
    EXPECT_EQ(answers[row.answers - 1]["board"]["moves"], 2);
}

INSTANTIATE_TEST_SUITE_P(Resumes, ResumeDriveTest,
                         Values(ResumeRow{"WithNoFingerDown", "", 6, ""},
                                ResumeRow{"ThatLetGoOfAFinger", "down 0 10 10\n", 7,
                                          "the lifted finger is no half of a pinch"}),
                         [](const TestParamInfo<ResumeRow>& row) { return std::string(row.param.name); });

TEST_F(DriveTest, SolveGivesUpOnTapsThatChangeTheSelectionAndMakeNoMove) {
    // In a process of its own, which the alarm ends if the solver taps for ever.
    InEarlierRun([&] {
        StartOnLevel(TwoStrays);
        Script("solve 1\n");
        FallATapBehind(*drive::NextTap(*drive::ReadBoardState()));
        alarm(SolveSecondsAtMost);
        const auto answers = Script("solve\nstate\n");
        alarm(0);
        ASSERT_THAT(answers, SizeIs(2));
        EXPECT_EQ(answers[0]["ok"], false);
        EXPECT_THAT(answers[0].value("error", ""),
                    HasSubstr("9 taps in a row changed the selection but made no move"));
        EXPECT_EQ(answers[1]["board"]["moves"], 1);
    });
}

}  // namespace
}  // namespace brightmere::testing
