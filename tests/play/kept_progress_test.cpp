// What becomes of the player's progress between two starts, wherever the data folder lies and whatever the
// disk has done to the file in it.
#include <climits>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/platform/preferences.h"
#include "framework/text/l10n.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

namespace fs = std::filesystem;
using drive::GameState;

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // The empty braces give the end-of-stream iterator. A file that cannot be opened reads as an
    // empty string rather than as a failure.
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Noise over the page that indexes the keys, which a read of every value never looks at, but every write
/// does.
void NoiseOverTheKeyIndex(const fs::path& save) {
    sqlite3* database = nullptr;
    // Without SQLITE_OPEN_CREATE, a save that is not there fails here instead of being made anew
    // as an empty database.
    ASSERT_EQ(sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                       "WHERE type = 'index' AND tbl_name = 'preferences'",
                       -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const auto page = static_cast<size_t>(sqlite3_column_int(query, 0));
    const auto pageBytes = static_cast<size_t>(sqlite3_column_int(query, 1));
    // The statement has to go first, since sqlite3_close refuses to close a connection that still
    // has one. The close of the last connection also folds a write-ahead log into the file, and
    // the check for a log below counts on that.
    sqlite3_finalize(query);
    sqlite3_close(database);

    constexpr size_t NoiseBytes = 2000;
    // Noise as long as the page or longer would reach its header or spill into the page before it.
    ASSERT_GT(pageBytes, NoiseBytes);
    // Nor does a log hold a newer copy of the page.
    ASSERT_FALSE(fs::exists(save.string() + "-wal"));
    // The keys are kept at the end of the page.
    std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1, so page times pageBytes is the end of the page. With page 3 of
    // 4096 bytes the end is 12288, and the noise covers 10288 up to there.
    file.seekp(static_cast<std::streamoff>(page * pageBytes - NoiseBytes));
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 noise(8292);
    for (size_t i = 0; i < NoiseBytes; ++i) file.put(static_cast<char>(noise()));
    ASSERT_TRUE(file.good());
}

/// The values read as they were, and every write fails as on a damaged file.
void TurnTheValuesIntoAView(const fs::path& save) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    // SQLite refuses to insert, update or delete through a view without an INSTEAD OF trigger,
    // while a select still finds the rows in kept. EXPECT rather than ASSERT, so that a failure
    // still gets to the close below.
    EXPECT_EQ(
        sqlite3_exec(database,
                     "ALTER TABLE preferences RENAME TO kept; CREATE VIEW preferences AS SELECT * FROM kept",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);
    ASSERT_FALSE(fs::exists(save.string() + "-wal"));
}

class KeptProgressTest : public PlayTest {
public:
    /// A fresh install, played through the first level.
    void WinTheFirstLevel() {
        Start();
        Click("PrivacyDialog.MainButton");
        EnterGame();
        // OutOfReachTest plays level 1 with the same six taps, so a change to their number belongs
        // in both places.
        for (int step = 1; step <= 6; ++step) TapHand();
        WinLevel();
        GoToNextLevel();
    }

    // Looks at the procedure alone, so the state it returns may still have popups over the home
    // screen. Callers check those themselves.
    GameState AwaitHome() {
        return Await("home", [](const GameState& state) { return state.procedure == "HomeProcedure"; });
    }

    /// Waits for what comes first, the notice or the home screen.
    GameState AwaitNoticeOrHome() {
        // The privacy dialog counts too, because a start without progress meets it before home. A
        // start that wrongly says nothing then ends the wait at once, and the caller's own check
        // fails on what is shown.
        return Await("the notice or home", [](const GameState& state) {
            return drive::CanClick(state, "DamagedSaveDialog.MainButton") ||
                   drive::CanClick(state, "PrivacyDialog.MainButton") || state.procedure == "HomeProcedure";
        });
    }
};

// Compares whole texts, so a notice with a filled-in part has to be formatted by the caller in the
// same way.
bool Shows(const GameState& state, std::string_view text) {
    return std::ranges::find(state.texts, text) != state.texts.end();
}

TEST_F(KeptProgressTest, ADataFolderAsDeepAsTheSystemAllowsKeepsTheProgressAcrossARestart) {
    options.dataDir = MakeDeepFolder(dataDir.Path()) / "brightmere";
    // The earlier run is a process of its own, so the start after it can know of the won level
    // only from the disk.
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
    // The loop adds 251 characters at a time and may overshoot. With a PATH_MAX of 4096 it stops
    // somewhere from 4032 to 4282, and only a length up to 4095 is the case meant here.
    ASSERT_LT(options.dataDir.native().size(), PATH_MAX);
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("the data directory")));
    EXPECT_FALSE(player);
    // The refusal has to come before any folder is made.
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
    // The same save, still whole, must start without a notice. That ties the notice further down
    // to the cut.
    InEarlierRun([&] {
        Start();
        const GameState home = Await("home", toldOrHome);
        EXPECT_EQ(home.procedure, "HomeProcedure");
        EXPECT_THAT(home.popups, IsEmpty());
        EXPECT_THAT(home.texts, Not(Contains(L10n::Get("k_damaged_save_notice"))));
        EXPECT_EQ(home.level, StoredLevel);
    });

    ASSERT_GT(fs::file_size(save), CutBytes) << "the cut would leave the file whole";
    // Read before the start, which moves the file away.
    const std::string kept = ReadFile(save).substr(0, CutBytes);
    fs::resize_file(save, CutBytes);
    // Left from before, and not the log of what is set aside now.
    const fs::path staleLog = save.string() + ".damaged-wal";
    std::ofstream(staleLog) << "stale";
    Start();
    ASSERT_THAT(Await("the notice", toldOrHome).popups, ElementsAre("DamagedSaveDialog"));
    EXPECT_THAT(AwaitButton("DamagedSaveDialog.MainButton").texts,
                IsSupersetOf({L10n::Get("k_damaged_save_title"), L10n::Get("k_damaged_save_notice")}));
    // The name ending in .damaged is free, but SQLite looks for a database's log under its name
    // plus "-wal". A save set aside there would be paired with the stale log, so the next number
    // is taken.
    const fs::path aside = save.string() + ".damaged-2";
    EXPECT_EQ(ReadFile(aside), kept);
    EXPECT_EQ(ReadFile(staleLog), "stale");
    EXPECT_FALSE(fs::exists(save.string() + ".damaged"));
    EXPECT_THAT(log, Contains(HasSubstr("set aside as " + aside.string())));

    Click("DamagedSaveDialog.MainButton");
    AwaitPopup("PrivacyDialog");
    EnterGame();
    EXPECT_EQ(State().level, 1);
}

/// A damage that every value reads through, and that the game meets at the start or at its first save.
struct ReadableDamage {
    // Becomes part of the test's name, so it takes letters and digits only, and no two rows may
    // share one.
    std::string_view name;
    // Called between two runs, when no game has the save open. It must leave no log beside the
    // file, as the test compares the bytes of that one file.
    void (*damage)(const fs::path& save);
};

class ReadableDamageTest : public KeptProgressTest, public WithParamInterface<ReadableDamage> {};

TEST_P(ReadableDamageTest, IsSetAsideAndTheProgressKept) {
    constexpr int StoredLevel = 9;
    const fs::path save = options.dataDir / "preferences.db";
    InEarlierRun([&] { StartAtLevel(StoredLevel); });
    GetParam().damage(save);
    const std::string damaged = ReadFile(save);

    InEarlierRun([&] {
        Start();
        EXPECT_TRUE(
            Shows(AwaitButton("DamagedSaveDialog.MainButton"), L10n::Get("k_damaged_save_kept_notice")));
        Click("DamagedSaveDialog.MainButton");
        EnterGame();
        EXPECT_EQ(State().level, StoredLevel);
        // The win makes the game write, which the damaged file would not have allowed. The last
        // start then finds level 10, so the write went to a sound file.
        WinLevel();
        GoToNextLevel();
        EXPECT_THAT(log, Not(Contains(HasSubstr("cannot be saved"))));
    });
    EXPECT_EQ(ReadFile(save.string() + ".damaged"), damaged);

    Start();
    EXPECT_THAT(AwaitNoticeOrHome().popups, IsEmpty());
    EnterGame();
    EXPECT_EQ(State().level, StoredLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(, ReadableDamageTest,
                         Values(ReadableDamage{"NoiseOverTheKeyIndex", &NoiseOverTheKeyIndex},
                                ReadableDamage{"ValuesThatNoWriteCanChange", &TurnTheValuesIntoAView}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(KeptProgressTest, ANoticeCutShortByAKillIsGivenAtTheNextStartAndOnlyUntilItIsRead) {
    const fs::path save = options.dataDir / "preferences.db";
    fs::create_directories(options.dataDir);
    // Six hundred letters lack the header of an SQLite database, so not one value can be read from
    // it. The length serves below to recognise the file.
    std::ofstream(save) << std::string(600, 'x');
    const auto told = [&] {
        const GameState state = AwaitNoticeOrHome();
        return Shows(state, L10n::Get("k_damaged_save_notice"));
    };
    InEarlierRun(
        [&] {
            Start();
            EXPECT_TRUE(told());
            // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything.
            // Whatever the next start needs for the notice must be on the disk by the time the
            // notice shows.
            std::raise(SIGKILL);
        },
        SIGKILL);
    InEarlierRun([&] {
        Start();
        EXPECT_TRUE(told());
        Click("DamagedSaveDialog.MainButton");
        AwaitPopup("PrivacyDialog");
    });

    Start();
    EXPECT_FALSE(told());
    // Three starts leave a single file set aside, the one of 600 bytes. A second would mean that a
    // later start had found damage again.
    EXPECT_EQ(fs::file_size(save.string() + ".damaged"), 600);
    EXPECT_FALSE(fs::exists(save.string() + ".damaged-2"));
}

TEST_F(KeptProgressTest, AFileThatASaveSetsAsideIsToldOfOverWhateverIsOnScreenAndASecondOneInTurn) {
    StartAtHome();
    // As the store leaves it when a save has met damage.
    const auto setAside = [&](std::string_view name) {
        Preferences::SetString("DamagedSaveKept", (options.dataDir / name).string());
        Preferences::SetInt("DamagedSaveProgressKept", 1);
        Preferences::SaveSetAside().Raise();
    };
    setAside("preferences.db.damaged");
    EXPECT_TRUE(Shows(AwaitButton("DamagedSaveDialog.MainButton"), L10n::Get("k_damaged_save_kept_notice")));
    // Overwrites the record of the first file while its notice is still open.
    setAside("preferences.db.damaged-2");
    // Gives the second notice time to turn up too early, before the first is clicked away.
    player->Wait(1);

    Click("DamagedSaveDialog.MainButton");
    // The click that closes the first notice must not clear the record, which by now names the
    // second file.
    EXPECT_EQ(Preferences::DamagedSave(),
              (KeptDamagedSave{options.dataDir / "preferences.db.damaged-2", /*progressKept=*/true}));
    EXPECT_TRUE(Shows(AwaitButton("DamagedSaveDialog.MainButton"), L10n::Get("k_damaged_save_kept_notice")));
    Click("DamagedSaveDialog.MainButton");
    EXPECT_EQ(Preferences::DamagedSave(), std::nullopt);
    EXPECT_THAT(AwaitButton("HomePanel.NextLevelBtn").popups, IsEmpty());
}

struct OutOfReach {
    std::string_view name;
    /// In the data folder; the folder itself when empty.
    std::string_view refused;
    // Set before the game starts. A folder with 0600 can be listed, but nothing in it opened. A
    // file with 0200 can be written but not read, so a save could go over progress that was never
    // loaded.
    fs::perms mode;
    // Given back in the middle of play, so that from then on no permission stands between the game
    // and the old save.
    fs::perms reachable;
};

class OutOfReachTest : public KeptProgressTest, public WithParamInterface<OutOfReach> {};

/// Permissions bind only a player who is not root, as the tests are. Root again at the end, so that the
/// search for leaks at the exit may read the process.
class AsNobody {
public:
    AsNobody() {
        // The group goes first, since a process that has given up root may no longer choose its
        // group. The destructor takes root back first for the same reason. Only the effective ids
        // change, which is what allows the way back.
        EXPECT_EQ(setegid(Nobody), 0);
        EXPECT_EQ(seteuid(Nobody), 0);
    }
    // A copy would take root back when it ended, while the first object was still meant to hold.
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    ~AsNobody() {
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }

    static constexpr uid_t Nobody = 65534;
};

TEST_P(OutOfReachTest, ASaveThatCannotBeReadIsToldOfAndNeverWrittenOverEvenOnceItCanBe) {
    constexpr int StoredLevel = 9;
    options.dataDir = dataDir.Path() / "brightmere";
    const fs::path save = options.dataDir / "preferences.db";
    const fs::path refused =
        GetParam().refused.empty() ? options.dataDir : options.dataDir / GetParam().refused;
    InEarlierRun([&] { StartAtLevel(StoredLevel); });
    const std::string before = ReadFile(save);
    // Others may pass through the temporary folder but not list it. Without that, the way to the
    // save would be barred above the folder or file under test.
    fs::permissions(dataDir.Path(), fs::perms(0711));
    for (const auto& entry : fs::recursive_directory_iterator(options.dataDir))
        ASSERT_EQ(chown(entry.path().c_str(), AsNobody::Nobody, AsNobody::Nobody), 0);
    // The iterator gives what lies in the folder but not the folder itself. Nobody must own both,
    // because the owner's bits are the ones the rows set, and only an owner or root may change
    // them during play.
    ASSERT_EQ(chown(options.dataDir.c_str(), AsNobody::Nobody, AsNobody::Nobody), 0);
    fs::permissions(refused, GetParam().mode);

    InEarlierRun([&] {
        // Made before the start, so that the game opens its files without root's rights, and ended
        // with the run.
        const AsNobody nobody;
        Start();
        const GameState told = AwaitNoticeOrHome();
        EXPECT_TRUE(
            Shows(told, L10n::Format("k_unreadable_save_notice", L10n::Get("k_unreadable_save_refused"))));
        EXPECT_THAT(log, Contains(HasSubstr(save.string() + " is there but cannot be read")));
        Click("DamagedSaveDialog.MainButton");
        Click("PrivacyDialog.MainButton");
        EnterGame();
        EXPECT_EQ(State().level, 1);
        // The old save can be read and written again before the win. If it stays as it was, that
        // is the game's own restraint and not the system's refusal.
        fs::permissions(refused, GetParam().reachable);
        for (int step = 1; step <= 6; ++step) TapHand();
        WinLevel();
        GoToNextLevel();
    });
    EXPECT_EQ(ReadFile(save), before);

    Start();
    // Neither the notice nor the privacy dialog may appear. The level 1 win of the run before has
    // left no trace, and the stored level 9 is back.
    EXPECT_THAT(AwaitNoticeOrHome().popups, IsEmpty());
    EnterGame();
    EXPECT_EQ(State().level, StoredLevel);
}

INSTANTIATE_TEST_SUITE_P(, OutOfReachTest,
                         Values(OutOfReach{"FolderWithoutSearch", "", fs::perms(0600), fs::perms(0700)},
                                OutOfReach{"FileWithoutRead", "preferences.db", fs::perms(0200),
                                           fs::perms(0600)}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace brightmere::testing
