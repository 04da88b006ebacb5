/*
 * Takes saved preferences through restarts, pauses, full disks, damaged files and folders that
 * cannot be written, and checks both what the running program reads and what a later start would
 * find. Some tests go through the engine and the static `Preferences`, others open a
 * `PreferenceStore` on a folder of their own. A folder admits one store at a time, so a store is
 * closed, or its folder copied, before another opens there. The helpers at the top make the
 * trouble: a child process without /proc, a limit on file size, and databases damaged in chosen
 * ways.
 */
#include "engine/platform/preferences.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/scope_exit.h"
#include "engine/platform/database_name.h"
#include "engine/platform/preference_store.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    /// What the next start would find if the process died now.
    PreferenceMap OnDisk() const {
        // The running engine keeps its own folder to itself, so the files are copied, log
        // included, and a second store reads the copy. Whatever opening it changes or repairs
        // happens to the copy too.
        const TempDir copy;
        fs::copy(dataDir.Path(), copy.Path());
        return PreferenceStore(copy.Path()).Values();
    }
};

/// Runs `body` in a child process that sees an empty /proc, as some sandboxes give. False when the system
/// does not let it hide /proc.
bool RunWithoutProc(const std::function<void()>& body) {
    // Differs from EXIT_SUCCESS and EXIT_FAILURE, so the parent can tell "not possible here" from
    // a failed check.
    constexpr int CannotHide = 3;
    // Output still in the buffers would be copied into the child by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child first gets its own mounts and stops sharing changes to them; otherwise the
        // empty /proc could spread to the rest of the system.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            _exit(CannotHide);
        // Makes sure that the child really has to name the database the other way. If not, `body`
        // would only repeat the run with /proc.
        EXPECT_FALSE(DatabaseName::NamesThroughFolder());
        body();
        // Without the destructors, which would wait for threads that only the parent has.
        std::fflush(nullptr);
        // A check that fails in the child is recorded in the child's memory, which the parent
        // never sees; the exit code carries it over. A failure from before the fork was copied
        // along and counts here as well.
        _exit(::testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Should `waitpid` fail, -1 remains, which does not read as a normal exit, and the check below
    // fails.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CannotHide) return false;
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the run without /proc failed";
    return true;
}

// A file that is not there reads as empty, which the tests use to compare logs that may not exist.
std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// No file can grow while it lives, as on a full disk.
class FullDisk {
public:
    // Lowers the soft limit only; the hard one stays, or the destructor could not raise it again.
    // A write past the limit also sends SIGXFSZ, which would end the process; once ignored, the
    // write just returns an error. The limit holds for the whole process, the test's own writes
    // included, but files can still be renamed and removed.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit full{0, usual_.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

/// Whose reads and integrity are sound, and that no write can change: as a file damaged where only a write
/// looks.
void MakeUnwritableDatabase(const fs::path& file) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // A view with the table's name answers every read with level 9, while SQLite refuses to insert
    // into it.
    EXPECT_EQ(sqlite3_exec(database, "CREATE VIEW preferences (key, value) AS SELECT 'level', 9", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
}

/// Whose values all read, and whose index the check of the whole file finds damaged; with a log that holds
/// the last of it, or none.
void MakeDatabaseWithADamagedIndex(const fs::path& file, bool withLog) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    if (withLog) {
        // With exclusive locking set before the log is first used, SQLite keeps the log's index in
        // memory and leaves no -shm file beside the database.
        EXPECT_EQ(sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closing the last connection would otherwise move the log into the file and delete it.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // Page 2 is the root of the table, so the index now points at the table's page instead of its
    // own. Reading all rows goes through the table and never notices; a check of the whole file
    // does.
    EXPECT_EQ(sqlite3_exec(database,
                           "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
                           "INSERT INTO preferences VALUES ('level', 9);"
                           "PRAGMA writable_schema = ON;"
                           "UPDATE sqlite_schema SET rootpage = 2 WHERE type = 'index'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    ASSERT_EQ(fs::exists(file.string() + "-wal"), withLog);
}

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    // The length has to be given, or the text would end at the zero byte: 27 bytes before it, the
    // zero itself, a space and two for "é" make 31. The quote and the statement would do harm if
    // keys or values were pasted into the SQL.
    const std::string odd("'; DROP TABLE preferences; \0 é", 31);
    Preferences::SetInt("level", -7);
    // A whole number stored as a float must not come back as an integer.
    Preferences::SetFloat("whole", 2);
    Preferences::SetString(odd, odd);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // Deleted after the save and not saved again, so it is the engine's shutdown that has to carry
    // the deletion to the disk.
    Preferences::DeleteKey("gone");
    RestartEngine();

    EXPECT_EQ(engine->Store().Values(),
              (PreferenceMap{{"level", -7}, {"whole", 2.0f}, {odd, odd}, {"digits", "12"}}));
    // The text "12" is not turned into a number: asked for as an integer, the key gives the
    // fallback.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
}

TEST_F(PreferencesTest, ChangesReachTheDiskOnAPauseAndTogetherInATransaction) {
    {
        // While this lives, even an explicit `Save` writes nothing. Its end writes both values at
        // once, so no start can find the claim without the boosters.
        const Preferences::Transaction together;
        Preferences::SetInt("claimed", 1);
        Preferences::Save();
        EXPECT_THAT(OnDisk(), IsEmpty());
        Preferences::SetInt("boosters", 2);
    }
    Preferences::SetInt("music", 0);
    // "music" was set after the transaction and waits in memory, so the disk still has two values
    // until the pause.
    EXPECT_THAT(OnDisk(), SizeIs(2));
    engine->SetInBackground(true);
    EXPECT_THAT(OnDisk(), SizeIs(3));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    Preferences::SetInt("level", 3);
    Preferences::Save();
    int failures = 0;
    Preferences::SaveFailed().Subscribe([&] { ++failures; });

    {
        // Covers just the failing save. `OnDisk` copies files, which could not work under the
        // limit, so the checks come after the block.
        const FullDisk full;
        Preferences::SetInt("level", 4);
        Preferences::Save();
    }

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"level", 3}}));
    // Nothing has been set since the failure, so the store must have remembered that 4 is still
    // unwritten.
    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"level", 4}}));
}

TEST_F(PreferencesTest, AReadOnlyDirectoryStillGivesItsValues) {
    const TempDir parent;
    // In a database name given as a URI, "?" starts the parameters, "#" ends the path and "%41"
    // reads as "A". Unless they are escaped, another file would be opened.
    const fs::path afterExit = parent.Path() / "exit ?#%41";
    const fs::path afterCrash = parent.Path() / "crash";
    const fs::path deep = MakeDeepFolder(parent.Path());
    Preferences::SetInt("level", 3);
    Preferences::Save();
    // Copied while the engine still has the database open, as a crash would leave it. The copies
    // for a normal exit wait until the engine is gone.
    fs::copy(dataDir.Path(), afterCrash);
    fs::copy(dataDir.Path(), deep / "crash");
    engine.reset();
    fs::copy(dataDir.Path(), afterExit);
    fs::copy(dataDir.Path(), deep / "exit");

    // The parent comes first, so that when the permissions are given back the folder can be
    // entered and changed before its contents are walked.
    const auto permit = [&](fs::perms perms) {
        fs::permissions(parent.Path(), perms);
        for (const auto& entry : fs::recursive_directory_iterator(parent.Path()))
            fs::permissions(entry, perms);
    };
    permit(fs::perms{0555});
    // Permissions mean nothing to root.
    constexpr uid_t Nobody = 65534;
    // Changes the effective user alone. The real one stays root, which is what allows the way
    // back.
    ASSERT_EQ(seteuid(getuid() == 0 ? Nobody : getuid()), 0);
    // The order matters: the user who made the files has to be back before their permissions can
    // be changed. Declared after `parent`, this runs before the temporary folder is removed.
    const ScopeExit restore([&] {
        EXPECT_EQ(seteuid(getuid()), 0);
        permit(fs::perms::owner_all);
    });

    for (const fs::path& directory : {afterExit, afterCrash, deep / "exit", deep / "crash"}) {
        SCOPED_TRACE(directory.filename());
        log.clear();
        PreferenceStore store(directory);
        EXPECT_EQ(store.Values(), (PreferenceMap{{"level", 3}}));
        // The values must be readable although neither a log nor a lock file can be made here, and
        // the change that cannot be saved must lead to one line in the log, not one for opening
        // and another for writing.
        store.Set("level", 4);
        store.Flush();
        EXPECT_THAT(log, ElementsAre(EndsWith("the file is read-only")));
    }
}

TEST_F(PreferencesTest, AFolderOfAnyDepthKeepsItsValuesWithTheLogBesideTheFile) {
    const fs::path deep = MakeDeepFolder(dataDir.Path());
    const fs::path linked = dataDir.Path() / "linked";
    fs::create_directories(linked);
    // A relative link starts from the folder that holds it. An empty file holds no preferences yet.
    std::ofstream(deep / "kept.db").flush();
    // The store of `linked` opens "preferences.db" and ends up at "kept.db" in the deep folder.
    // The log has to lie beside that file, not beside the link, or another opening of the file
    // would miss it.
    fs::create_symlink(fs::relative(deep, linked) / "kept.db", linked / "preferences.db");

    for (const auto& [directory, file] :
         {std::pair{deep, deep / "preferences.db"}, {linked, deep / "kept.db"}}) {
        SCOPED_TRACE(directory.filename());
        log.clear();
        {
            PreferenceStore store(directory);
            store.Set("level", 9);
            store.Flush();
            // Looked for while the store is open, since SQLite normally removes the log when the
            // last connection closes.
            EXPECT_TRUE(fs::exists(file.string() + "-wal"));
        }
        EXPECT_EQ(PreferenceStore(directory).Values(), (PreferenceMap{{"level", 9}}));
        EXPECT_THAT(log, IsEmpty());
    }
}

TEST_F(PreferencesTest, ADirectoryIsRefusedWhenTheSystemCouldNotNameTheFilesInIt) {
    const fs::path below = dataDir.Path() / "below";
    const auto refusesJustPastTheLimit = [&] {
        // Asked for inside the lambda, because the limit may be another one in the child that has
        // no /proc.
        const size_t longest = PreferenceStore::LongestDirectoryBytes();
        constexpr size_t NameBytes = 200;
        // A single name may have 255 bytes on common file systems, so the length is made up of
        // many names of 200.
        fs::path deepest = below;
        while (deepest.native().size() + 1 + NameBytes < longest) deepest /= std::string(NameBytes, 'd');
        // The loop stops once at most 201 bytes are left. One goes to the slash, so this name has
        // 200 at most, and the extra "e" below still makes a valid name: it is the whole path that
        // is refused, not its last part.
        deepest /= std::string(longest - deepest.native().size() - 1, 'e');
        ASSERT_EQ(deepest.native().size(), longest);
        {
            PreferenceStore store(deepest);
            store.Set("level", 9);
            store.Flush();
        }
        EXPECT_EQ(PreferenceStore(deepest).Values(), (PreferenceMap{{"level", 9}}));

        // Joined as text, not as a path, so it is exactly one byte longer.
        const fs::path deeper = deepest.string() + "e";
        EXPECT_THAT([&] { PreferenceStore store(deeper); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot name the files in it")));
        // The refusal has to come before any folder is made.
        EXPECT_FALSE(fs::exists(deeper));
        // The second run, in the child, builds the same tree and must not find values from this
        // one.
        fs::remove_all(below);
    };
    refusesJustPastTheLimit();
    // The database then goes by its full path, which SQLite takes only so long.
    if (!RunWithoutProc(refusesJustPastTheLimit)) GTEST_SKIP() << "/proc cannot be hidden here";
}

TEST_F(PreferencesTest, ADirectoryThatCannotBeMadeIsRefused) {
    std::ofstream(dataDir.Path() / "file") << "in the way";
    // Three obstacles: a file where the folder should be, a file where its parent should be, and a
    // name of 300 bytes, longer than common file systems take.
    for (const fs::path& directory : {dataDir.Path() / "file", dataDir.Path() / "file" / "below",
                                      dataDir.Path() / std::string(300, 'n')}) {
        SCOPED_TRACE(directory.filename().string());
        EXPECT_THAT([&] { PreferenceStore store(directory); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot be made")));
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheNoticeOwedUntilItIsForgotten) {
    // Lets go of the database before its file is replaced; the restart then meets the damage as a
    // new start would.
    engine.reset();
    std::ofstream(dataDir.Path() / "preferences.db") << std::string(500, 'x');
    // Taken for its log, were the name chosen for the file alone.
    std::ofstream(dataDir.Path() / "preferences.db.damaged-journal") << "older";
    RestartEngine();
    // The older journal belongs to the name ending in ".damaged", so that name is passed over
    // although no such file exists.
    const fs::path aside = dataDir.Path() / "preferences.db.damaged-2";
    const KeptDamagedSave told{aside, /*progressKept=*/false};

    EXPECT_EQ(CountLogged("is set aside as " + aside.string()), 1);
    EXPECT_EQ(fs::file_size(aside), 500);
    EXPECT_EQ(Preferences::DamagedSave(), told);
    // The two values are the path of the kept file and whether the progress was saved. They are on
    // disk at once, so a crash before the notice is shown does not lose it.
    EXPECT_THAT(OnDisk(), SizeIs(2)) << "written before the player is told";
    RestartEngine();
    EXPECT_EQ(Preferences::DamagedSave(), told) << "the player has not read of it yet";
    // Only now may the notice go, and both of its values with it: the next start leaves the disk
    // empty.
    Preferences::ForgetDamagedSave(told);
    RestartEngine();
    EXPECT_EQ(Preferences::DamagedSave(), std::nullopt);
    EXPECT_THAT(OnDisk(), IsEmpty());
}

TEST_F(PreferencesTest, AFileThatAWriteFindsDamagedIsSetAsideWithEveryValueWrittenAnew) {
    engine.reset();
    const fs::path save = dataDir.Path() / "preferences.db";
    MakeUnwritableDatabase(save);
    RestartEngine();
    int setAside = 0;
    // Subscribed after the restart and still in time: all values read well at the start, and the
    // damage shows only when something is written.
    Preferences::SaveSetAside().Subscribe([&] { ++setAside; });
    Preferences::SaveFailed().Subscribe([] { ADD_FAILURE() << "the disk is not at fault"; });
    ASSERT_EQ(Preferences::GetInt("level"), 9);

    Preferences::SetInt("music", 0);
    Preferences::Save();
    EXPECT_EQ(setAside, 1);
    const fs::path aside = save.string() + ".damaged";
    EXPECT_EQ(Preferences::DamagedSave(), (KeptDamagedSave{aside, /*progressKept=*/true}));
    // "level" was never set in this run. It is here because the new file gets every value that was
    // read, not just the changed one, along with the two that make up the notice.
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"level", 9},
                                       {"music", 0},
                                       {"DamagedSaveKept", aside.string()},
                                       {"DamagedSaveProgressKept", 1}}));
    // From here on the new file is an ordinary one: the next save goes into it and sets nothing
    // aside.
    Preferences::SetInt("music", 1);
    Preferences::Save();
    EXPECT_EQ(setAside, 1);
    EXPECT_EQ(OnDisk().at("music"), PreferenceValue(1));
}

TEST_F(PreferencesTest, ADamagedFileStaysWhereItIsUntilANewOneHoldsEverything) {
    struct Case {
        std::string_view name;
        // A plain function pointer, which a lambda without captures converts to.
        void (*damage)(const fs::path& save);
        /// Or by the first write.
        bool foundAtTheStart;
    };
    for (const Case& damage :
         {Case{"Unreadable", [](const fs::path& save) { std::ofstream(save) << std::string(500, 'x'); },
               true},
          Case{"Unwritable", &MakeUnwritableDatabase, false}}) {
        SCOPED_TRACE(damage.name);
        const fs::path directory = dataDir.Path() / damage.name;
        const fs::path save = PreferenceStore::FileIn(directory);
        const fs::path aside = save.string() + ".damaged";
        fs::create_directories(directory);
        damage.damage(save);
        std::optional<PreferenceStore> store;
        int failures = 0;
        int setAside = 0;
        std::string found;
        {
            // A file that cannot be read is found by the constructor, so the disk must be full
            // before it; otherwise the file would be set aside at once. The other kind needs the
            // limit only for the write.
            std::optional<FullDisk> full;
            if (damage.foundAtTheStart) full.emplace();
            store.emplace(directory);
            // Joined after the store has opened, so what is counted comes from the flush.
            store->flushFailed.Subscribe([&] { ++failures; });
            store->setAside.Subscribe([&] { ++setAside; });
            found = ReadFile(save);
            // For the first case this replaces a limit already in force. `emplace` destroys the
            // old one first, so the new one again remembers the usual limit and not zero.
            full.emplace();
            store->Set("music", 0);
            store->Flush();
        }
        EXPECT_EQ(failures, 1);
        // The failed attempt must leave no trace: the same bytes under the same name, no
        // half-written new file, and no notice of a move that did not happen.
        EXPECT_EQ(ReadFile(save), found);
        EXPECT_FALSE(fs::exists(aside));
        EXPECT_FALSE(fs::exists(save.string() + ".new"));
        EXPECT_EQ(store->Damaged(), std::nullopt) << "nothing holds the progress but the memory";

        // With room on the disk again, the same flush succeeds without another `Set`.
        store->Flush();
        // The unreadable file gave nothing to carry over; the unwritable one gave its level, which
        // is then in the new file too.
        const KeptDamagedSave told{aside, /*progressKept=*/!damage.foundAtTheStart};
        EXPECT_EQ(setAside, 1);
        EXPECT_EQ(store->Damaged(), told);
        EXPECT_EQ(ReadFile(aside), found);
        // The folder has to be free before the next store opens it.
        store.reset();
        const PreferenceStore next(directory);
        EXPECT_EQ(next.Damaged(), told);
        EXPECT_EQ(next.Values().at("music"), PreferenceValue(0));
        EXPECT_EQ(next.Values().contains("level"), !damage.foundAtTheStart);
    }
}

TEST_F(PreferencesTest, TheNewFileThatARunCutShortLeftIsTakenOnlyInPlaceOfNoneOrADamagedOne) {
    enum class There { Nothing, Sound, Damaged };
    enum class NewFile { Whole, Unfinished, Damaged };
    struct Case {
        std::string_view name;
        There there;
        NewFile newFile;
        /// What the start finds.
        std::optional<int> level;
        // Without a value no notice is expected at all; false means a notice that the progress was
        // lost.
        std::optional<bool> toldProgressKept;
        /// Where the notice says the damaged file is kept.
        std::string_view keptAs = ".damaged";
        /// Of the damaged file, which the run had set aside without it.
        bool logLeft = false;
        bool fullDisk = false;
    };
    // The level tells which file was taken: 5 comes from the new file, 3 from the one in place,
    // and none means a fresh start. So a whole new file beside a damaged one gives 5 and a notice
    // that progress was kept, but beside a sound one it is dropped and 3 stays.
    for (const Case& left : {
             Case{"SetAside", There::Nothing, NewFile::Whole, 5, true},
             Case{"SetAsideWithoutItsLog", There::Nothing, NewFile::Whole, 5, true, ".damaged", true},
             Case{"BesideASoundFile", There::Sound, NewFile::Whole, 3, std::nullopt},
             Case{"NotYetSetAside", There::Damaged, NewFile::Whole, 5, true},
             Case{"NotYetSetAsideOnAFullDisk", There::Damaged, NewFile::Whole, 5, true, ".damaged", false,
                  true},
             Case{"Unfinished", There::Damaged, NewFile::Unfinished, std::nullopt, false},
             Case{"UnfinishedAlone", There::Nothing, NewFile::Unfinished, std::nullopt, std::nullopt},
             Case{"DamagedAlone", There::Nothing, NewFile::Damaged, std::nullopt, false, ".damaged-2"},
             Case{"DamagedBesideADamagedFile", There::Damaged, NewFile::Damaged, std::nullopt, false,
                  ".damaged-2"},
             Case{"DamagedBesideASoundFile", There::Sound, NewFile::Damaged, 3, std::nullopt},
         }) {
        SCOPED_TRACE(left.name);
        const fs::path directory = dataDir.Path() / left.name;
        const fs::path save = PreferenceStore::FileIn(directory);
        const fs::path newFile = save.string() + ".new";
        const std::string aside = save.string() + ".damaged";
        {
            // Makes the new file in a folder of its own. The inner block closes the store, so that
            // the values are in the file itself and copying that one file is enough. It already
            // carries the notice, as a run writes it before moving anything.
            const TempDir cutShort;
            {
                PreferenceStore written(cutShort.Path());
                written.Set("level", 5);
                written.Set("DamagedSaveKept", aside);
                written.Set("DamagedSaveProgressKept", 1);
                written.Flush();
            }
            // Gives the folder a sound file with level 3. It is closed at the end of the block,
            // before the file is renamed or overwritten.
            PreferenceStore before(directory);
            before.Set("level", 3);
            before.Flush();
            fs::copy_file(PreferenceStore::FileIn(cutShort.Path()), newFile);
        }
        // The moment between the two moves: the damaged file has its new name, and nothing has
        // taken its place yet.
        if (left.there == There::Nothing) fs::rename(save, aside);
        if (left.there == There::Damaged) std::ofstream(save) << std::string(500, 'x');
        // Under this name SQLite would take the log for that of whichever file is put in place
        // next, so it has to follow the damaged file first.
        if (left.logLeft) std::ofstream(save.string() + "-wal") << "the damaged file's";
        // Its log is there until it is whole.
        if (left.newFile == NewFile::Unfinished) std::ofstream(newFile.string() + "-wal") << "unfinished";
        // Other bytes than the "x" of the damaged file in place, so the two can be told apart.
        const std::string damagedNewFile(500, 'y');
        if (left.newFile == NewFile::Damaged) std::ofstream(newFile) << damagedNewFile;

        std::optional<FullDisk> full;
        // The limit is there for the opening alone. The whole new file only needs to be renamed
        // into place, which works on a full disk.
        if (left.fullDisk) full.emplace();
        const PreferenceStore store(directory);
        full.reset();
        const auto level = store.Values().find("level");
        EXPECT_EQ(level == store.Values().end() ? std::nullopt : std::optional(level->second),
                  left.level ? std::optional<PreferenceValue>(*left.level) : std::nullopt);
        EXPECT_EQ(store.Damaged(), left.toldProgressKept ? std::optional(KeptDamagedSave{
                                                               save.string() + std::string(left.keptAs),
                                                               *left.toldProgressKept})
                                                         : std::nullopt);
        EXPECT_FALSE(store.Unreadable());
        if (left.there == There::Damaged) {
            EXPECT_EQ(ReadFile(save.string() + std::string(left.keptAs)).size(), 500);
        }
        if (left.logLeft) {
            EXPECT_EQ(ReadFile(aside + "-wal"), "the damaged file's") << "not taken for the new file's own";
        }
        if (left.newFile == NewFile::Damaged) {
            const auto kept = fs::directory_iterator(directory);
            // Searches the folder by content, since the name it is kept under depends on which
            // names were taken.
            EXPECT_TRUE(std::ranges::any_of(kept, [&](const fs::directory_entry& file) {
                return ReadFile(file.path()) == damagedNewFile;
            })) << "kept as a damaged save is";
        }
        // Whatever was found, the name must be free afterwards, or the next start would have to
        // decide about it again.
        EXPECT_FALSE(fs::exists(newFile));
        EXPECT_FALSE(fs::exists(newFile.string() + "-wal"));
    }
}

TEST_F(PreferencesTest, AFreshStartStillToBeToldOfIsNotToldAsProgressKeptWhenItsFileIsDamagedAgain) {
    engine.reset();
    const fs::path save = dataDir.Path() / "preferences.db";
    const std::string earlier = save.string() + ".damaged";
    // Takes the first name for files set aside, so the next one has to become ".damaged-2".
    std::ofstream(earlier) << "the player's own progress";
    // As a write finds it: every value reads, and none can be written.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    // Three rows: a level reached since the fresh start, and the two values of a notice that the
    // progress was lost and is not yet told. The insert that a save makes fails on the view.
    EXPECT_EQ(sqlite3_exec(database,
                           fmt::format("CREATE VIEW preferences (key, value) AS SELECT 'level', 1 "
                                       "UNION ALL SELECT 'DamagedSaveKept', '{}' "
                                       "UNION ALL SELECT 'DamagedSaveProgressKept', 0",
                                       earlier)
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    RestartEngine();
    ASSERT_EQ(Preferences::DamagedSave(), (KeptDamagedSave{earlier, /*progressKept=*/false}));

    // This save sets the file aside and carries every value over, which alone would count as
    // progress kept. But those values date from after the loss, and the player has not heard of
    // it, so the notice must go on saying false.
    Preferences::SetInt("level", 2);
    Preferences::Save();
    EXPECT_EQ(Preferences::DamagedSave(),
              (KeptDamagedSave{save.string() + ".damaged-2", /*progressKept=*/false}));
    // The only copy of the real progress must outlast the second damage.
    EXPECT_EQ(ReadFile(earlier), "the player's own progress");
    EXPECT_EQ(OnDisk().at("level"), PreferenceValue(2));
}

TEST_F(PreferencesTest, TheBytesOfADamagedFileAreSetAsideAsTheyWereFound) {
    engine.reset();
    const fs::path save = dataDir.Path() / "preferences.db";
    // Both rounds use one folder, and the file set aside in the first stays there, which is why
    // the second expects ".damaged-2".
    for (const bool withLog : {false, true}) {
        SCOPED_TRACE(withLog ? "with its log" : "alone");
        MakeDatabaseWithADamagedIndex(save, withLog);
        const std::string file = ReadFile(save);
        const std::string log = ReadFile(save.string() + "-wal");
        RestartEngine();

        const fs::path aside = withLog ? save.string() + ".damaged-2" : save.string() + ".damaged";
        // Only the index is damaged and all values read, so the progress counts as kept.
        EXPECT_EQ(Preferences::DamagedSave(), (KeptDamagedSave{aside, /*progressKept=*/true}));
        EXPECT_EQ(Preferences::GetInt("level"), 9);
        EXPECT_EQ(ReadFile(aside), file);
        // Without a log both sides read as empty, and the next line makes sure that none was made.
        // With one, opening the database to look at it must not have moved the log into the file.
        EXPECT_EQ(ReadFile(aside.string() + "-wal"), log);
        EXPECT_EQ(fs::exists(aside.string() + "-wal"), withLog);
        engine.reset();
        // The next round creates its table anew and needs the name free.
        fs::remove(save);
    }
}

TEST_F(PreferencesTest, SomethingElseWhereTheFileBelongsIsNeverWrittenOver) {
    const fs::path save = dataDir.Path() / "preferences.db";
    const fs::path nowhere = dataDir.Path() / "nowhere.db";
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link that leads nowhere" : "a folder");
        // Closes the engine from the round before, so it cannot write while the obstacle is put in
        // place.
        engine.reset();
        fs::remove_all(save);
        if (link) {
            fs::create_symlink(nowhere, save);
        } else {
            fs::create_directory(save);
        }
        log.clear();
        RestartEngine();
        Preferences::SaveFailed().Subscribe([] { ADD_FAILURE() << "nothing is to be saved"; });

        // The engine starts all the same, but this is not damage: nothing may be set aside, and
        // saving neither writes nor reports a failure.
        ASSERT_TRUE(Preferences::UnreadableSave());
        EXPECT_EQ(Preferences::UnreadableSave()->cause, SaveOutOfReach::Cause::NotAFile);
        EXPECT_EQ(CountLogged(save.string() + " is there but cannot be read"), 1);
        Preferences::SetInt("level", 1);
        Preferences::Save();
        engine.reset();
        // Neither check follows a link or accepts a file made inside the folder.
        EXPECT_TRUE(link ? fs::is_symlink(save) : fs::is_empty(save));
        // Opening the database through the link would have created this file.
        EXPECT_FALSE(fs::exists(nowhere));
        EXPECT_FALSE(fs::exists(save.string() + ".damaged"));
    }
    fs::remove_all(save);
}

TEST_F(PreferencesTest, ASecondCopyIsKeptOut) {
    // The fixture's engine already has its store open on this folder.
    EXPECT_THAT([&] { PreferenceStore second(dataDir.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

}  // namespace
}  // namespace brightmere::testing
