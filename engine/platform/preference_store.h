// The preferences of one data directory: all of them in memory, and the changed ones written on a flush.
// Trouble with the disk never stops the game; it is reported, and the next flush tries again.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/platform/preference_file.h"

namespace brightmere {

/// Keeps other copies of the game out of a directory. The system lets go of it however the process ends.
class DirectoryLock {
public:
    /// Creates the directory when it can. Throws `std::runtime_error` when another copy holds it.
    explicit DirectoryLock(const std::filesystem::path& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    int descriptor_ = -1;
};

class PreferenceStore {
public:
    explicit PreferenceStore(const std::filesystem::path& dataDir);

    const PreferenceMap& Values() const { return values_; }
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);

    /// Does nothing while held.
    void Flush();
    void Hold() { ++holds_; }
    void Release() { --holds_; }

    Signal<> flushFailed;

private:
    void Load();
    void SetAside(const std::string& reason);

    DirectoryLock lock_;
    std::filesystem::path path_;
    /// Absent while the file cannot be opened for writing.
    std::optional<PreferenceFile> file_;
    PreferenceMap values_;
    PreferenceKeys changed_;
    int holds_ = 0;
};

}  // namespace brightmere
