#include "engine/platform/preference_store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <system_error>
#include <utility>
#include <vector>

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
/// The longest name beside a file that SQLite opens, with the separator before it: the log of the new file
/// that takes a damaged one's place.
constexpr std::string_view LongestDatabaseLeaf = "/preferences.db.new-journal";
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

bool Exists(const std::string& name) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(name, ignored));
}

bool HasCompanion(const std::string& name) {
    return std::ranges::any_of(
        Companions, [&](std::string_view companion) { return Exists(name + std::string(companion)); });
}

bool IsTaken(const std::string& name) {
    return Exists(name) || HasCompanion(name);
}

std::optional<KeptDamagedSave> DamagedIn(const PreferenceMap& values) {
    const std::string* path = ValueIn<std::string>(values, DamagedKeptKey);
    if (!path) return std::nullopt;
    const int* progress = ValueIn<int>(values, DamagedProgressKey);
    return KeptDamagedSave{*path, progress && *progress == 1};
}

std::string FreeAsideName(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int n = 2; IsTaken(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    return aside;
}

/// A log left behind would be taken for the one of the next file by that name.
void RemoveWithCompanions(const std::string& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const std::string_view companion : Companions) fs::remove(file + std::string(companion), ignored);
}

/// Renames `from`, and then whatever SQLite keeps beside it, which the file is not whole without. False, with
/// everything where it was, when any of them cannot be moved.
bool MoveWithCompanions(const std::string& from, const std::string& to, std::error_code& error) {
    fs::rename(from, to, error);
    if (error) return false;
    std::vector<std::string_view> moved;
    for (const std::string_view companion : Companions) {
        const std::string log = from + std::string(companion);
        if (!Exists(log)) continue;
        if (fs::rename(log, to + std::string(companion), error); !error) {
            moved.push_back(companion);
            continue;
        }
        Console::LogError(fmt::format("{} cannot be moved beside {}: {}", log, to, error.message()));
        // A file parted from its log would be read without it, and the log taken by the next file here.
        std::error_code ignored;
        for (const std::string_view back : moved)
            fs::rename(to + std::string(back), from + std::string(back), ignored);
        fs::rename(to, from, ignored);
        return false;
    }
    return true;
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

bool DirectoryLock::SyncNames() const {
    return descriptor_ >= 0 && fsync(descriptor_) == 0;
}

PreferenceStore::PreferenceStore(const fs::path& dataDir)
    : lock_(WithRoomForItsFiles(dataDir)), path_(FileIn(dataDir)), new_(path_.string() + ".new") {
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
    return DamagedIn(values_);
}

void PreferenceStore::ForgetDamaged(const KeptDamagedSave& shown) {
    if (const auto owed = Damaged(); !owed || owed->kept != shown.kept) return;
    Delete(DamagedKeptKey);
    Delete(DamagedProgressKey);
    Flush();
}

void PreferenceStore::Flush() {
    // The player has been told that nothing is saved.
    if (holds_ > 0 || unreadable_) return;
    CheckSyncs();
    if (changed_.empty()) return;
    if (damagedInPlace_) return StartAnewAndTell(*damagedInPlace_);
    try {
        WriteChanges();
    } catch (const PreferenceFileError& error) {
        if (!error.IsDamaged()) return ReportFailure(error.what());
        // What the file gave at the start, and every change since, is all here still.
        StartAnewAndTell({error.what(), /*progressKept=*/true});
    }
}

void PreferenceStore::StartAnewAndTell(const Damage& damage) {
    if (!StartAnew(damage, ReadNewLeftBehind()))
        return ReportFailure("the damaged file there could not be set aside");
    Hold();
    const ScopeExit release([this] { Release(); });
    setAside.Raise();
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
    if (fs::symlink_status(path_, error).type() == fs::file_type::not_found) {
        PutNewLeftBehindInPlace();
        if (unreadable_ || !Exists(path_.string())) return;
    }
    const fs::file_status status = fs::status(path_, error);
    // Writing through it would make a file that the next start may not find, if the link leads to one.
    if (status.type() == fs::file_type::not_found)
        return Refuse(SaveOutOfReach::Cause::NotAFile, "it is a link that leads nowhere");
    if (error) return Refuse(CauseOf(error.value()), error.message());
    if (status.type() != fs::file_type::regular)
        return Refuse(SaveOutOfReach::Cause::NotAFile, "it is not a file");
    bool read = false;
    try {
        ReadWhole(read);
    } catch (const PreferenceFileError& failure) {
        file_.reset();
        if (!failure.IsDamaged()) return Refuse(CauseOf(failure.SystemError()), failure.what());
        Damage damage{failure.what(), read};
        // Written by a run that found this file damaged too, with all that it held, and cut short before it
        // could set this one aside.
        const LeftBehind left = ReadNewLeftBehind();
        if (left.state == LeftBehind::State::OutOfReach) return RefuseForNewLeftBehind(left);
        if (left.state == LeftBehind::State::Whole) {
            values_ = left.values;
            damage.progressKept = Damaged()->progressKept;
        }
        StartAnew(damage, left);
        return;
    }
    // Beside a file that reads whole, a new one left by a run cut short is stale: the file here goes on.
    const LeftBehind left = ReadNewLeftBehind();
    if (left.state == LeftBehind::State::OutOfReach) {
        Console::LogWarning(fmt::format("{} is left from a run cut short, and cannot be read ({}); it stays",
                                        new_.string(), left.reason));
    } else if (left.state == LeftBehind::State::Damaged) {
        SetAsideNewLeftBehind();
    } else if (left.state != LeftBehind::State::None) {
        Console::LogWarning(fmt::format("{} is left from a run cut short, beside a sound file; it is removed",
                                        new_.string()));
        RemoveWithCompanions(new_.string());
    }
}

void PreferenceStore::ReadWhole(bool& read) {
    // Read-only, so that nothing is written to a file that may be damaged before it is checked.
    {
        PreferenceFile reader(path_, PreferenceFile::Access::ReadOnly);
        values_ = reader.ReadAll();
        read = true;
        reader.CheckWhole();
    }
    try {
        file_.emplace(path_, PreferenceFile::Access::ReadWrite);
    } catch (const PreferenceFileError& error) {
        if (error.IsDamaged()) throw;
        // Read-only: the first flush says so.
        file_.reset();
    }
}

void PreferenceStore::PutNewLeftBehindInPlace() {
    const LeftBehind left = ReadNewLeftBehind();
    switch (left.state) {
        case LeftBehind::State::None: return;
        case LeftBehind::State::Unfinished: return RemoveWithCompanions(new_.string());
        case LeftBehind::State::OutOfReach: return RefuseForNewLeftBehind(left);
        // Taken for the save that it is, and found damaged.
        case LeftBehind::State::Damaged:
        case LeftBehind::State::Whole: break;
    }
    // The run was cut short while it moved the damaged file aside: the logs that it had not moved yet would
    // be taken for the new file's own. They go beside it, named by its place beside the file, as the folder
    // may have moved since.
    if (left.state == LeftBehind::State::Whole) {
        const std::string aside = (path_.parent_path() / DamagedIn(left.values)->kept.filename()).string();
        for (const std::string_view companion : Companions) {
            const std::string log = path_.string() + std::string(companion);
            if (!Exists(log)) continue;
            std::error_code error = std::make_error_code(std::errc::file_exists);
            if (!Exists(aside + std::string(companion)))
                fs::rename(log, aside + std::string(companion), error);
            if (error)
                return Refuse(CauseOf(error.value()),
                              fmt::format("{} cannot be moved beside {}: {}", log, aside, error.message()));
        }
    }
    std::error_code error;
    // Played on afresh, the run would leave the progress in a file that the next start removes.
    if (fs::rename(new_, path_, error); error)
        return Refuse(CauseOf(error.value()),
                      fmt::format("{} cannot take its place: {}", new_.string(), error.message()));
    Console::LogWarning(fmt::format(
        "{} is put in place of the damaged file that a run cut short had set aside", new_.string()));
}

PreferenceStore::LeftBehind PreferenceStore::ReadNewLeftBehind() const {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(new_, error).type();
    if (type == fs::file_type::not_found) return {};
    // It has a log until it is whole, and it is written with the notice in the same transaction as the rest.
    if (type != fs::file_type::regular || HasCompanion(new_.string())) return {LeftBehind::State::Unfinished};
    try {
        PreferenceFile reader(new_, PreferenceFile::Access::ReadOnly);
        PreferenceMap values = reader.ReadAll();
        reader.CheckWhole();
        if (!DamagedIn(values)) return {LeftBehind::State::Unfinished};
        return {LeftBehind::State::Whole, std::move(values)};
    } catch (const PreferenceFileError& failure) {
        if (failure.IsDamaged()) return {LeftBehind::State::Damaged, {}, failure.what()};
        // It may hold all that the run had; only a start that can read it decides.
        return {LeftBehind::State::OutOfReach, {}, failure.what(), CauseOf(failure.SystemError())};
    }
}

bool PreferenceStore::SetAsideNewLeftBehind() {
    const std::string aside = FreeAsideName(path_);
    std::error_code error;
    if (!MoveWithCompanions(new_.string(), aside, error)) {
        Console::LogError(fmt::format("{}, left damaged by a run cut short, cannot be set aside: {}",
                                      new_.string(), error.message()));
        return false;
    }
    Console::LogError(
        fmt::format("{}, left damaged by a run cut short, is set aside as {}", new_.string(), aside));
    return true;
}

void PreferenceStore::RefuseForNewLeftBehind(const LeftBehind& left) {
    Refuse(left.cause, fmt::format("{}, which a run cut short left in its place, cannot be read: {}",
                                   new_.string(), left.reason));
}

void PreferenceStore::Refuse(SaveOutOfReach::Cause cause, std::string_view reason) {
    values_.clear();
    unreadable_ = SaveOutOfReach{path_, cause};
    Console::LogError(
        fmt::format("{} is there but cannot be read ({}); nothing is saved until a start can read it",
                    path_.string(), reason));
}

bool PreferenceStore::StartAnew(const Damage& damage, const LeftBehind& left) {
    file_.reset();
    damagedInPlace_ = damage;
    unsynced_.clear();
    if (left.state == LeftBehind::State::OutOfReach) {
        Console::LogError(fmt::format("{} is damaged ({}); {} is in the way, and cannot be read: {}",
                                      path_.string(), damage.reason, new_.string(), left.reason));
        return false;
    }
    if (left.state == LeftBehind::State::Damaged && !SetAsideNewLeftBehind()) return false;
    const std::string aside = FreeAsideName(path_);
    // A notice still owed is of progress that may be the player's own, which a fresh start lost already.
    const std::optional<KeptDamagedSave> owed = Damaged();
    // A run cut short left all that is held, under the name chosen for the damaged file: only the moves are
    // left to do, and no write that a full disk could fail.
    const bool isWritten = left.state == LeftBehind::State::Whole && left.values == values_ && owed &&
                           owed->kept == fs::path(aside);
    PreferenceMap values = values_;
    if (!isWritten) {
        values.insert_or_assign(std::string(DamagedKeptKey), aside);
        values.insert_or_assign(std::string(DamagedProgressKey),
                                damage.progressKept && (!owed || owed->progressKept) ? 1 : 0);
    }
    for (const auto& [key, value] : values) changed_.insert(key);
    if (!isWritten && !WriteNew(values, damage.reason)) return false;

    std::error_code error;
    if (!MoveWithCompanions(path_.string(), aside, error)) {
        // The new file stays whole beside it, for the next start.
        Console::LogError(fmt::format("{} is damaged ({}); it cannot be set aside: {}", path_.string(),
                                      damage.reason, error.message()));
        return false;
    }
    if (fs::rename(new_, path_, error); error) {
        Console::LogError(
            fmt::format("{} cannot take the place of the damaged file: {}", new_.string(), error.message()));
        std::error_code back;
        if (MoveWithCompanions(aside, path_.string(), back)) return false;
        // The damaged file is aside and the new one whole beside it, as a run cut short there leaves them,
        // and the next start puts it in place; until then, the next save writes everything to a file by the
        // save's own name.
        Console::LogError(fmt::format("{} cannot be put back either: {}", aside, back.message()));
    } else {
        changed_.clear();
    }
    // Were the renames lost, the next start would find the damaged file again, with the new one whole beside
    // it.
    if (!lock_.SyncNames())
        Console::LogWarning(
            fmt::format("The renames beside {} may not have reached the disk", path_.string()));
    Console::LogError(
        fmt::format("{} is damaged ({}); it is set aside as {}", path_.string(), damage.reason, aside));
    values_ = std::move(values);
    damagedInPlace_.reset();
    return true;
}

bool PreferenceStore::WriteNew(const PreferenceMap& values, const std::string& damage) {
    // What a run cut short left of it would be taken for a part of the new one.
    RemoveWithCompanions(new_.string());
    try {
        PreferenceKeys all;
        for (const auto& [key, value] : values) all.insert(key);
        PreferenceFile file(new_, PreferenceFile::Access::ReadWrite);
        file.Write(values, all);
        file.WriteThrough();
        return true;
    } catch (const PreferenceFileError& error) {
        Console::LogError(fmt::format("{} is damaged ({}); no new file can be written beside it: {}",
                                      path_.string(), damage, error.what()));
    }
    RemoveWithCompanions(new_.string());
    return false;
}

}  // namespace brightmere
