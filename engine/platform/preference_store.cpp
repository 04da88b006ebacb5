#include "engine/platform/preference_store.h"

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
#include "engine/platform/start_refusal.h"

namespace brightmere {

namespace fs = std::filesystem;

namespace {

/// More than the names of the files that the game keeps below its data directory take, with the folders
/// between: "preferences.db.damaged-2-wal", "services/remote_config.json".
constexpr size_t RoomForNamesInside = 64;

/// Refuses a directory whose files the system could not name, rather than play on and forget. A deeper
/// directory is fine, as long as it is named by a shorter path, such as a relative one.
fs::path WithRoomForItsFiles(const fs::path& directory) {
    constexpr size_t LongestPath = PATH_MAX - 1;
    if (directory.native().size() + RoomForNamesInside <= LongestPath) return directory;
    throw StartRefusal(RefusalReason::FolderTooDeep, directory, "",
                       fmt::format("the path of the data directory is {} bytes long, and the system "
                                   "cannot name the files in it; choose one of at most {} bytes",
                                   directory.native().size(), LongestPath - RoomForNamesInside));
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
    try {
        Load();
    } catch (const PreferenceFileError& error) {
        file_.reset();
        if (error.IsDamaged()) {
            damaged_ = SetAside(error.what());
        } else {
            Console::LogError(fmt::format("{} cannot be read: {}", path_.string(), error.what()));
        }
    }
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

void PreferenceStore::Flush() {
    if (holds_ > 0) return;
    CheckSyncs();
    if (changed_.empty()) return;
    try {
        if (!file_) file_.emplace(path_, PreferenceFile::Access::ReadWrite);
        const uint64_t write = file_->Write(values_, changed_);
        unsynced_.push_back({write, std::exchange(changed_, {})});
    } catch (const PreferenceFileError& error) {
        ReportFailure(error.what());
    }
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
    std::error_code ignored;
    if (!fs::exists(path_, ignored)) return;
    try {
        values_ = file_.emplace(path_, PreferenceFile::Access::ReadWrite).ReadAll();
    } catch (const PreferenceFileError& error) {
        if (error.IsDamaged()) throw;
        file_.reset();
        values_ = PreferenceFile(path_, PreferenceFile::Access::ReadOnly).ReadAll();
    }
}

fs::path PreferenceStore::SetAside(const std::string& reason) {
    std::error_code error;
    std::string aside = path_.string() + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", path_.string(), n);

    std::error_code withoutLog;
    fs::rename(path_.string() + "-wal", aside + "-wal", withoutLog);
    fs::rename(path_, aside, error);
    Console::LogError(
        fmt::format("{} is damaged ({}); {}", path_.string(), reason,
                    error ? "it cannot be set aside: " + error.message() : "it is set aside as " + aside));
    return error ? path_ : fs::path(aside);
}

}  // namespace brightmere
