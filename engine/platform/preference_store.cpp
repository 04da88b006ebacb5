#include "engine/platform/preference_store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/platform/database_name.h"
#include "engine/platform/start_refusal.h"

namespace brightmere {

namespace fs = std::filesystem;

namespace {

/// More than the names of the files that the game keeps below its data directory take, with the folders
/// between: "preferences.db.damaged-2-wal", "services/remote_config.json".
constexpr size_t RoomForNamesInside = 64;
/// The longest name beside the file that SQLite opens, with the separator before it.
constexpr std::string_view LongestDatabaseLeaf = "/preferences.db-journal";
/// What SQLite may keep beside a database, and takes for the database's own when it finds it.
constexpr std::array<std::string_view, 3> Companions{"-wal", "-shm", "-journal"};

/// The values that say a damaged file was set aside, kept among the player's so that the notice outlives
/// the run.
constexpr std::string_view DamagedKeptKey = "DamagedSaveKept";
constexpr std::string_view DamagedProgressKey = "DamagedSaveProgressKept";

/// Refuses a directory whose files the system could not name, rather than play on and forget. A deeper
/// directory is fine, as long as it is named by a shorter path, such as a relative one, except where the
/// database goes by its full path.
fs::path WithRoomForItsFiles(const fs::path& directory) {
    const size_t bytes = DatabaseName::NamesThroughFolder() ? directory.native().size()
                                                            : DatabaseName::FullPath(directory).size();
    const size_t longest = PreferenceStore::LongestDirectoryBytes();
    if (bytes <= longest) return directory;
    throw StartRefusal(RefusalReason::FolderTooDeep, directory, "",
                       fmt::format("the path of the data directory is {} bytes long, and the system "
                                   "cannot name the files in it; choose one of at most {} bytes",
                                   bytes, longest));
}

bool IsTaken(const std::string& name) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(name, ignored))) return true;
    return std::ranges::any_of(Companions, [&](std::string_view companion) {
        return fs::exists(fs::symlink_status(name + std::string(companion), ignored));
    });
}

SaveOutOfReach::Cause CauseOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return SaveOutOfReach::Cause::Refused;
        case EISDIR: return SaveOutOfReach::Cause::NotAFile;
        default: return SaveOutOfReach::Cause::Other;
    }
}

}  // namespace

DirectoryLock::DirectoryLock(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    // A folder that is there but read-only still gives what it holds; one that cannot be there gives nothing.
    if (std::error_code ignored; !fs::is_directory(directory, ignored)) {
        const std::string cause = error ? error.message() : "something else is in its place";
        throw StartRefusal(
            RefusalReason::FolderCannotBeMade, directory, cause,
            fmt::format("the data directory {} cannot be made: {}", directory.string(), cause));
    }
    descriptor_ = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw StartRefusal(RefusalReason::AnotherCopy, directory, "",
                       fmt::format("another copy of the game is already using {}", directory.string()));
}

DirectoryLock::~DirectoryLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

PreferenceStore::PreferenceStore(const fs::path& dataDir)
    : lock_(WithRoomForItsFiles(dataDir)), path_(FileIn(dataDir)) {
    Load();
}

size_t PreferenceStore::LongestDirectoryBytes() {
    constexpr size_t LongestPath = PATH_MAX - 1;
    if (DatabaseName::NamesThroughFolder()) return LongestPath - RoomForNamesInside;
    return DatabaseName::LongestName() - LongestDatabaseLeaf.size();
}

PreferenceStore::~PreferenceStore() {
    if (!file_) return;
    file_->FinishSyncs();
    // Nobody is left to tell but the log.
    if (const int error = file_->SyncError())
        Console::LogError(fmt::format("The last changes may not have reached {}: {}", path_.string(),
                                      std::generic_category().message(error)));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    changed_.emplace(key);
    values_.erase(found);
}

std::optional<KeptDamagedSave> PreferenceStore::Damaged() const {
    const auto kept = values_.find(DamagedKeptKey);
    const auto* path = kept == values_.end() ? nullptr : std::get_if<std::string>(&kept->second);
    if (!path) return std::nullopt;
    const auto progress = values_.find(DamagedProgressKey);
    return KeptDamagedSave{*path, progress != values_.end() && progress->second == PreferenceValue(1)};
}

void PreferenceStore::ForgetDamaged() {
    Delete(DamagedKeptKey);
    Delete(DamagedProgressKey);
    Flush();
}

void PreferenceStore::Flush() {
    // The player has been told that nothing is saved.
    if (holds_ > 0 || unreadable_) return;
    CheckSyncs();
    if (changed_.empty()) return;
    if (stuck_) return ReportFailure("the damaged file there could not be set aside");
    try {
        WriteChanges();
    } catch (const PreferenceFileError& error) {
        if (!error.IsDamaged()) return ReportFailure(error.what());
        // What the file gave at the start, and every change since, is all here still.
        if (!StartAnew(error.what(), /*progressKept=*/true)) return ReportFailure(error.what());
        Hold();
        const ScopeExit release([this] { Release(); });
        setAside.Raise();
    }
}

void PreferenceStore::WriteChanges() {
    if (!file_) file_.emplace(path_, PreferenceFile::Access::ReadWrite);
    const uint64_t write = file_->Write(values_, changed_);
    unsynced_.push_back({write, std::exchange(changed_, {})});
}

void PreferenceStore::CheckSyncs() {
    if (!file_) return;
    const uint64_t durable = file_->DurableWrites();
    while (!unsynced_.empty() && unsynced_.front().write <= durable) unsynced_.pop_front();
    if (const int error = file_->SyncError()) ReportFailure(std::generic_category().message(error));
}

void PreferenceStore::ReportFailure(std::string_view reason) {
    // Opened anew next time, since a file that was opened read-only stays so. What it may have lost is
    // written again then.
    file_.reset();
    for (Unsynced& written : unsynced_) changed_.merge(written.keys);
    unsynced_.clear();
    Console::LogError(fmt::format("Progress cannot be saved to {}: {}", path_.string(), reason));
    // A subscriber that saves must not come straight back here.
    Hold();
    const ScopeExit release([this] { Release(); });
    flushFailed.Raise();
}

void PreferenceStore::Load() {
    std::error_code error;
    const fs::file_status status = fs::status(path_, error);
    if (status.type() == fs::file_type::not_found) return;
    if (error) return Refuse(CauseOf(error.value()), error.message());
    if (status.type() != fs::file_type::regular)
        return Refuse(SaveOutOfReach::Cause::NotAFile, "it is not a file");
    bool read = false;
    try {
        ReadWhole(read);
    } catch (const PreferenceFileError& failure) {
        file_.reset();
        if (!failure.IsDamaged()) return Refuse(CauseOf(failure.SystemError()), failure.what());
        StartAnew(failure.what(), read);
    }
}

void PreferenceStore::ReadWhole(bool& read) {
    try {
        values_ = file_.emplace(path_, PreferenceFile::Access::ReadWrite).ReadAll();
        read = true;
        file_->CheckWhole();
    } catch (const PreferenceFileError& error) {
        if (error.IsDamaged()) throw;
        file_.reset();
        PreferenceFile reader(path_, PreferenceFile::Access::ReadOnly);
        values_ = reader.ReadAll();
        read = true;
        reader.CheckWhole();
    }
}

void PreferenceStore::Refuse(SaveOutOfReach::Cause cause, std::string_view reason) {
    values_.clear();
    unreadable_ = SaveOutOfReach{path_, cause};
    Console::LogError(
        fmt::format("{} is there but cannot be read ({}); nothing is saved until a start can read it",
                    path_.string(), reason));
}

bool PreferenceStore::StartAnew(const std::string& reason, bool progressKept) {
    file_.reset();
    const std::optional<fs::path> aside = SetAside(reason);
    if (!aside) {
        stuck_ = true;
        return false;
    }
    values_.insert_or_assign(std::string(DamagedKeptKey), aside->string());
    values_.insert_or_assign(std::string(DamagedProgressKey), progressKept ? 1 : 0);
    unsynced_.clear();
    changed_.clear();
    for (const auto& [key, value] : values_) changed_.insert(key);
    try {
        WriteChanges();
    } catch (const PreferenceFileError& error) {
        ReportFailure(error.what());
    }
    return true;
}

std::optional<fs::path> PreferenceStore::SetAside(const std::string& reason) {
    std::string aside = path_.string() + ".damaged";
    for (int n = 2; IsTaken(aside); ++n) aside = fmt::format("{}.damaged-{}", path_.string(), n);

    std::error_code error;
    fs::rename(path_, aside, error);
    if (error) {
        Console::LogError(fmt::format("{} is damaged ({}); it cannot be set aside: {}", path_.string(),
                                      reason, error.message()));
        return std::nullopt;
    }
    // A log left beside the new file would be taken for its own.
    for (const std::string_view companion : Companions) {
        const std::string from = path_.string() + std::string(companion);
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(from, ignored))) continue;
        if (fs::rename(from, aside + std::string(companion), error); error)
            Console::LogError(fmt::format("{} cannot be moved beside {}: {}", from, aside, error.message()));
    }
    Console::LogError(
        fmt::format("{} is damaged ({}); it is set aside as {}", path_.string(), reason, aside));
    return fs::path(aside);
}

}  // namespace brightmere
