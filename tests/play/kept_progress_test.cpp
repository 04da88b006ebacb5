// What becomes of the player's progress between two starts, wherever the data folder lies and whatever the
// disk has done to the file in it.
#include <climits>
#include <fstream>
#include <iterator>

#include "framework/text/l10n.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

namespace fs = std::filesystem;
using drive::GameState;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class KeptProgressTest : public PlayTest {
public:
    /// A fresh install, played through the first level.
    void WinTheFirstLevel() {
        Start();
        Click("PrivacyDialog.MainButton");
        EnterGame();
        for (int step = 1; step <= 6; ++step) TapHand();
        WinLevel();
        GoToNextLevel();
    }

    GameState AwaitHome() {
        return Await("home", [](const GameState& state) { return state.procedure == "HomeProcedure"; });
    }
};

TEST_F(KeptProgressTest, ADataFolderAsDeepAsTheSystemAllowsKeepsTheProgressAcrossARestart) {
    options.dataDir = MakeDeepFolder(dataDir.Path()) / "brightmere";
    InEarlierRun([&] {
        WinTheFirstLevel();
        EXPECT_THAT(log, Not(Contains(HasSubstr("cannot be saved"))));
    });

    Start();
    EXPECT_THAT(AwaitHome().popups, IsEmpty());
    EnterGame();
    EXPECT_EQ(State().level, 2);
}

TEST_F(KeptProgressTest, ADataFolderWhoseFilesTheSystemCouldNotNameIsRefusedBeforePlay) {
    // The system could name the folder itself, but not the files in it.
    while (options.dataDir.native().size() < PATH_MAX - 64) options.dataDir /= std::string(250, 'd');
    ASSERT_LT(options.dataDir.native().size(), PATH_MAX);
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("the data directory")));
    EXPECT_FALSE(player);
    EXPECT_TRUE(fs::is_empty(dataDir.Path()));
}

TEST_F(KeptProgressTest, ADamagedSaveIsKeptAndThePlayerToldThatTheGameStartsAfresh) {
    constexpr int StoredLevel = 9;
    constexpr size_t CutBytes = 8192;
    const fs::path save = options.dataDir / "preferences.db";
    const auto toldOrHome = [](const GameState& state) {
        return !state.popups.empty() || state.procedure == "HomeProcedure";
    };
    InEarlierRun([&] {
        StartAtLevel(StoredLevel);
        drive::Solve(*player, 3);
    });
    InEarlierRun([&] {
        Start();
        const GameState home = Await("home", toldOrHome);
        EXPECT_EQ(home.procedure, "HomeProcedure");
        EXPECT_THAT(home.popups, IsEmpty());
        EXPECT_THAT(home.texts, Not(Contains(L10n::Get("k_damaged_save_notice"))));
        EXPECT_EQ(home.level, StoredLevel);
    });

    ASSERT_GT(fs::file_size(save), CutBytes) << "the cut would leave the file whole";
    const std::string kept = ReadFile(save).substr(0, CutBytes);
    fs::resize_file(save, CutBytes);
    Start();
    ASSERT_THAT(Await("the notice", toldOrHome).popups, ElementsAre("DamagedSaveDialog"));
    EXPECT_THAT(AwaitButton("DamagedSaveDialog.MainButton").texts,
                IsSupersetOf({L10n::Get("k_damaged_save_title"), L10n::Get("k_damaged_save_notice")}));
    const fs::path aside = save.string() + ".damaged";
    EXPECT_EQ(ReadFile(aside), kept);
    EXPECT_THAT(log, Contains(HasSubstr("set aside as " + aside.string())));

    Click("DamagedSaveDialog.MainButton");
    AwaitPopup("PrivacyDialog");
    EnterGame();
    EXPECT_EQ(State().level, 1);
}

}  // namespace
}  // namespace brightmere::testing
