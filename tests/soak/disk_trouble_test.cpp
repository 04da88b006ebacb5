// A disk that takes nothing: the game plays on, says that it cannot save, and harms nothing that it had.
#include <array>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>

#include <linux/capability.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/base/scope_exit.h"
#include "engine/platform/preferences.h"
#include "framework/text/l10n.h"
#include "tests/play/play_test.h"
#include "tests/soak/database_writes.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

namespace fs = std::filesystem;

constexpr int StoredLevel = 3;

/// Root would write to a read-only directory all the same.
void ObeyPermissions() {
    // The pid is left at 0, which stands for the calling thread. Called inside InEarlierRun, this
    // leaves the test's own process with its rights.
    __user_cap_header_struct thisThread{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    ASSERT_EQ(syscall(SYS_capget, &thisThread, capabilities.data()), 0);
    // CAP_DAC_OVERRIDE lets root pass over file permissions. Clearing it in the effective set is
    // enough for them to count.
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &thisThread, capabilities.data()), 0);
}

void SetWritable(const fs::path& directory, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(directory, fs::perms::owner_write, change);
    // The files need it too, since one that exists can still be written to in a read-only
    // directory.
    for (const fs::path& entry : fs::recursive_directory_iterator(directory))
        fs::permissions(entry, fs::perms::owner_write, change);
}

/// The database is told that there is no space, and no other file can grow.
void SetDiskFull(bool full) {
    // Takes `full` by value, because the interceptor stays in place after this call. The errno
    // matters only where -1 is returned.
    InterceptDatabaseWrites([full](const DiskWrite& write, size_t bytes) {
        errno = ENOSPC;
        return full ? -1 : write(bytes);
    });
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    // Moves the soft limit alone, so that it can be raised again up to the hard one.
    size.rlim_cur = full ? 0 : size.rlim_max;
    // Growing a file past the limit raises SIGXFSZ, which would end the process. When it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &size);
}

int DatabaseWritesDuring(const std::function<void()>& action) {
    int writes = 0;
    InterceptDatabaseWrites([&](const DiskWrite& write, size_t bytes) {
        ++writes;
        return write(bytes);
    });
    // The interceptor refers to the local `writes`, so it has to be replaced before that is gone,
    // also when the action throws.
    const ScopeExit stopCounting(
        [] { InterceptDatabaseWrites([](const DiskWrite& write, size_t bytes) { return write(bytes); }); });
    action();
    return writes;
}

/// Threads started meanwhile find no room for their stacks, as when the system has no more to give.
void RefuseThreads(bool refuse) {
    constexpr size_t UnthinkableStackBytes = size_t{1} << 46;
    // Read once, in the first call and before that call changes the default. Read any later, it
    // could be the unthinkable size.
    static const size_t usualStackBytes = [] {
        pthread_attr_t usual;
        pthread_getattr_default_np(&usual);
        size_t bytes = 0;
        pthread_attr_getstacksize(&usual, &bytes);
        pthread_attr_destroy(&usual);
        return bytes;
    }();
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, refuse ? UnthinkableStackBytes : usualStackBytes);
    // Applies to threads that are created from now on without attributes of their own; those that
    // run keep their stacks.
    ASSERT_EQ(pthread_setattr_default_np(&attributes), 0);
    pthread_attr_destroy(&attributes);
}

// A typical test stores a level in one run, brings trouble on the disk in a second, and looks with
// ExpectAtNextStart at what a further start finds. The runs inside InEarlierRun share nothing with
// that start but the disk.
class DiskTroubleTest : public PlayTest {
public:
    /// Starts on whatever the disk holds.
    void Launch() { player.emplace(options); }

    void AwaitTheNotice() {
        Await("the notice", [](const drive::GameState& state) {
            return Value(state.texts, Contains(L10n::Get("k_toast_save_failed")));
        });
    }

    void StoreALevelInProgress() {
        InEarlierRun([&] {
            StartAtLevel(StoredLevel);
            drive::Solve(*player, 2);
        });
    }

    // The notice has to come from the launch itself, before any input. The stored level and its 2
    // moves can still be read, and the win and the next level have to work though nothing can be
    // saved.
    void PlayOnFromTheStoredLevel() {
        Launch();
        AwaitTheNotice();
        EnterGame();
        EXPECT_EQ(State().level, StoredLevel);
        EXPECT_EQ(State().board->moves, 2);
        WinLevel();
        GoToNextLevel();
        EXPECT_EQ(State().level, StoredLevel + 1);
    }

    void ExpectAtNextStart(int level, int moves) {
        Launch();
        EnterGame();
        EXPECT_EQ(State().level, level);
        EXPECT_EQ(State().board->moves, moves);
    }
};

TEST_F(DiskTroubleTest, PlaysOnInAReadOnlyDirectory) {
    StoreALevelInProgress();
    SetWritable(options.dataDir, false);
    // The directory has to be writable again to be removed, even if the test ends early.
    const ScopeExit allowCleanUp([&] { SetWritable(options.dataDir, true); });
    InEarlierRun([&] {
        ObeyPermissions();
        PlayOnFromTheStoredLevel();
    });
    SetWritable(options.dataDir, true);
    // The win in the read-only run was never stored, so the level is where the first run left it,
    // with its 2 moves.
    ExpectAtNextStart(StoredLevel, 2);
}

TEST_F(DiskTroubleTest, PlaysOnWithAFullDiskAndCatchesUpOnceThereIsRoom) {
    StoreALevelInProgress();
    InEarlierRun([&] {
        {
            SetDiskFull(true);
            const ScopeExit makeRoom([] { SetDiskFull(false); });
            PlayOnFromTheStoredLevel();
        }
        drive::Solve(*player, 1);
    });
    // The next level was reached while the disk was full, so it is found here only if a later save
    // made up for it. Its 1 move is the one played once there was room.
    ExpectAtNextStart(StoredLevel + 1, 1);
}

TEST_F(DiskTroubleTest, SaysAtOnceThatASyncFailedAndWritesItsChangesAgain) {
    InEarlierRun([&] {
        StartAtLevel(StoredLevel);
        {
            FailSyncs(true);
            const ScopeExit recover([] { FailSyncs(false); });
            drive::Solve(*player, 1);
            AwaitTheNotice();
        }
        // Nothing has changed since the failed sync.
        EXPECT_GT(DatabaseWritesDuring([] { Preferences::Save(); }), 0);
    });
}

TEST_F(DiskTroubleTest, LogsAFailedSyncOfTheLastChangesBeforeQuitting) {
    InEarlierRun([&] {
        StartAtLevel(StoredLevel);
        drive::Solve(*player, 1);
        FailSyncs(true);
        const ScopeExit recover([] { FailSyncs(false); });
        // Quits while the syncs still fail, so that the very last one has to be reported.
        player.reset();
        EXPECT_THAT(log, Contains(HasSubstr("The last changes may not have reached")));
    });
}

TEST_F(DiskTroubleTest, SyncsTheLogOfAFileThatALinkPointsTo) {
    const std::filesystem::path elsewhere = dataDir.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(options.dataDir);
    // Empty, as it holds no preferences yet: a link that leads nowhere would be a save out of reach.
    std::ofstream(elsewhere / "kept.db").flush();
    // SQLite follows the link and keeps its log beside the real file. A sync that made the log's
    // name from the link's path would look in the wrong directory.
    std::filesystem::create_symlink(elsewhere / "kept.db", options.dataDir / "preferences.db");
    InEarlierRun([&] {
        StartAtLevel(StoredLevel);
        drive::Solve(*player, 2);
        // Gives a save that fails the time to be logged.
        player->Wait(1);
        EXPECT_THAT(log, Not(Contains(HasSubstr("cannot be saved"))));
    });
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "kept.db"));
    ExpectAtNextStart(StoredLevel, 2);
}

TEST_F(DiskTroubleTest, SyncsInTheCommitWhenNoThreadCanBeHadForIt) {
    StoreALevelInProgress();
    InEarlierRun([&] {
        Launch();
        EnterGame();
        {
            SetDiskFull(true);
            const ScopeExit makeRoom([] { SetDiskFull(false); });
            drive::Solve(*player, 1);
            // Shows that the save has failed, which the next block depends on.
            AwaitTheNotice();
        }
        {
            // The file was let go when the save failed, and is opened again here.
            RefuseThreads(true);
            const ScopeExit allowThreads([] { RefuseThreads(false); });
            EXPECT_NO_THROW(Preferences::Save());
            EXPECT_THAT(log, Contains(HasSubstr("no thread can sync it")));
        }
        drive::Solve(*player, 1);
    });
    // The 2 moves stored at first, 1 made while the disk was full and 1 made after the save
    // without a thread.
    ExpectAtNextStart(StoredLevel, 4);
}

TEST_F(DiskTroubleTest, RefusesBeforePlayADirectoryThatCannotBeMade) {
    options.dataDir /= "below";
    // The directory `below` does not exist yet, and its parent now lets nothing be made in it.
    SetWritable(dataDir.Path(), false);
    InEarlierRun([&] {
        ObeyPermissions();
        // A game that played on would forget all of it at the next start.
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be made")));
    });
}

}  // namespace
}  // namespace brightmere::testing
