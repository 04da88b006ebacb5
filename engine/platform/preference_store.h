// The preferences of one data directory: all of them in memory, and the changed ones written on a flush.
// Trouble with the disk never stops the game; it is reported, and the next flush tries again.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/platform/preference_file.h"

namespace brightmere {

/// Keeps other copies of the game out of a directory. The system lets go of it however the process ends.
class DirectoryLock {
public:
    /// Creates the directory when it can. Throws a `StartRefusal` when it cannot, or another copy holds it.
    explicit DirectoryLock(const std::filesystem::path& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    int descriptor_ = -1;
};

class PreferenceStore {
public:
    /// Throws a `StartRefusal` when the directory cannot be made, its path leaves no room for the paths of
    /// the files in it, or another copy of the game holds it.
    explicit PreferenceStore(const std::filesystem::path& dataDir);
    /// Waits for the last changes to reach the disk, and logs it when they may not have.
    ~PreferenceStore();

    /// The file that holds the preferences of `dataDir`.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir) {
        return dataDir / "preferences.db";
    }

    const PreferenceMap& Values() const { return values_; }
    /// The file that this store found damaged when it was made, where it is kept now: set aside beside the
    /// new one, or where it was when it could not be moved. The store began without values.
    const std::optional<std::filesystem::path>& Damaged() const { return damaged_; }
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);

    /// Does nothing while held.
    void Flush();
    void Hold() { ++holds_; }
    void Release() { --holds_; }
    /// Called each frame. A flush returns before its changes reach the disk; when they fail to, this fails
    /// as the flush would have, and they wait for the next flush.
    void CheckSyncs();

    Signal<> flushFailed;

private:
    struct Unsynced {
        uint64_t write = 0;
        PreferenceKeys keys;
    };

    void Load();
    /// Gives where the file is now.
    std::filesystem::path SetAside(const std::string& reason);
    void ReportFailure(std::string_view reason);

    DirectoryLock lock_;
    std::filesystem::path path_;
    /// Absent while the file cannot be opened for writing.
    std::optional<PreferenceFile> file_;
    PreferenceMap values_;
    std::optional<std::filesystem::path> damaged_;
    PreferenceKeys changed_;
    /// Written, in the order of the writes, and not yet known to be on the disk.
    std::deque<Unsynced> unsynced_;
    int holds_ = 0;
};

}  // namespace brightmere
