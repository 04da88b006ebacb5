#include "engine/platform/preferences.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/scope_exit.h"
#include "engine/platform/preference_store.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    /// What the next start would find if the process died now.
    PreferenceMap OnDisk() const {
        const TempDir copy;
        fs::copy(dataDir.Path(), copy.Path());
        return PreferenceStore(copy.Path()).Values();
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    const std::string odd("'; DROP TABLE preferences; \0 é", 31);
    Preferences::SetInt("level", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString(odd, odd);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::DeleteKey("gone");
    RestartEngine();

    EXPECT_EQ(engine->Store().Values(),
              (PreferenceMap{{"level", -7}, {"whole", 2.0f}, {odd, odd}, {"digits", "12"}}));
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
}

TEST_F(PreferencesTest, ChangesReachTheDiskOnAPauseAndTogetherInATransaction) {
    {
        const Preferences::Transaction together;
        Preferences::SetInt("claimed", 1);
        Preferences::Save();
        EXPECT_THAT(OnDisk(), IsEmpty());
        Preferences::SetInt("boosters", 2);
    }
    Preferences::SetInt("music", 0);
    EXPECT_THAT(OnDisk(), SizeIs(2));
    engine->SetInBackground(true);
    EXPECT_THAT(OnDisk(), SizeIs(3));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
    Preferences::SetInt("level", 3);
    Preferences::Save();
    int failures = 0;
    Preferences::SaveFailed().Subscribe([&] { ++failures; });

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetInt("level", 4);
    Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"level", 3}}));
    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"level", 4}}));
}

TEST_F(PreferencesTest, AReadOnlyDirectoryStillGivesItsValues) {
    const TempDir parent;
    const fs::path afterExit = parent.Path() / "exit ?#%41";
    const fs::path afterCrash = parent.Path() / "crash";
    const fs::path deep = MakeDeepFolder(parent.Path());
    Preferences::SetInt("level", 3);
    Preferences::Save();
    fs::copy(dataDir.Path(), afterCrash);
    fs::copy(dataDir.Path(), deep / "crash");
    engine.reset();
    fs::copy(dataDir.Path(), afterExit);
    fs::copy(dataDir.Path(), deep / "exit");

    const auto permit = [&](fs::perms perms) {
        fs::permissions(parent.Path(), perms);
        for (const auto& entry : fs::recursive_directory_iterator(parent.Path()))
            fs::permissions(entry, perms);
    };
    permit(fs::perms{0555});
    // Permissions mean nothing to root.
    constexpr uid_t Nobody = 65534;
    ASSERT_EQ(seteuid(getuid() == 0 ? Nobody : getuid()), 0);
    const ScopeExit restore([&] {
        EXPECT_EQ(seteuid(getuid()), 0);
        permit(fs::perms::owner_all);
    });

    for (const fs::path& directory : {afterExit, afterCrash, deep / "exit", deep / "crash"}) {
        SCOPED_TRACE(directory.filename());
        log.clear();
        PreferenceStore store(directory);
        EXPECT_EQ(store.Values(), (PreferenceMap{{"level", 3}}));
        store.Set("level", 4);
        store.Flush();
        EXPECT_THAT(log, ElementsAre(EndsWith("the file is read-only")));
    }
}

TEST_F(PreferencesTest, AFolderOfAnyDepthKeepsItsValuesWithTheLogBesideTheFile) {
    const fs::path deep = MakeDeepFolder(dataDir.Path());
    const fs::path linked = dataDir.Path() / "linked";
    fs::create_directories(linked);
    // A relative link starts from the folder that holds it.
    fs::create_symlink(fs::relative(deep, linked) / "kept.db", linked / "preferences.db");

    for (const auto& [directory, file] :
         {std::pair{deep, deep / "preferences.db"}, {linked, deep / "kept.db"}}) {
        SCOPED_TRACE(directory.filename());
        log.clear();
        {
            PreferenceStore store(directory);
            store.Set("level", 9);
            store.Flush();
            EXPECT_TRUE(fs::exists(file.string() + "-wal"));
        }
        EXPECT_EQ(PreferenceStore(directory).Values(), (PreferenceMap{{"level", 9}}));
        EXPECT_THAT(log, IsEmpty());
    }
}

TEST_F(PreferencesTest, ADirectoryIsRefusedWhenTheSystemCouldNotNameTheFilesInIt) {
    constexpr size_t LongestAllowedBytes = 4031;
    constexpr size_t NameBytes = 200;
    fs::path deepest = dataDir.Path();
    while (deepest.native().size() + 1 + NameBytes < LongestAllowedBytes)
        deepest /= std::string(NameBytes, 'd');
    deepest /= std::string(LongestAllowedBytes - deepest.native().size() - 1, 'e');
    ASSERT_EQ(deepest.native().size(), LongestAllowedBytes);
    {
        PreferenceStore store(deepest);
        store.Set("level", 9);
        store.Flush();
    }
    EXPECT_EQ(PreferenceStore(deepest).Values(), (PreferenceMap{{"level", 9}}));

    const fs::path deeper = deepest.string() + "e";
    EXPECT_THAT([&] { PreferenceStore store(deeper); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot name the files in it")));
    EXPECT_FALSE(fs::exists(deeper));
}

TEST_F(PreferencesTest, ADirectoryThatCannotBeMadeIsRefused) {
    std::ofstream(dataDir.Path() / "file") << "in the way";
    for (const fs::path& directory : {dataDir.Path() / "file", dataDir.Path() / "file" / "below",
                                      dataDir.Path() / std::string(300, 'n')}) {
        SCOPED_TRACE(directory.filename().string());
        EXPECT_THAT([&] { PreferenceStore store(directory); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot be made")));
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    engine.reset();
    std::ofstream(dataDir.Path() / "preferences.db") << std::string(500, 'x');
    RestartEngine();
    Preferences::SetInt("level", 2);
    Preferences::Save();

    EXPECT_EQ(CountLogged("is set aside"), 1);
    EXPECT_EQ(fs::file_size(dataDir.Path() / "preferences.db.damaged"), 500);
    EXPECT_EQ(Preferences::DamagedSave(), dataDir.Path() / "preferences.db.damaged");
    EXPECT_THAT(OnDisk(), SizeIs(1));
    RestartEngine();
    EXPECT_EQ(Preferences::DamagedSave(), std::nullopt) << "the next start finds a sound file beside it";
}

TEST_F(PreferencesTest, ASecondCopyIsKeptOut) {
    EXPECT_THAT([&] { PreferenceStore second(dataDir.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

}  // namespace
}  // namespace brightmere::testing
