// The SQLite database that holds the preferences between runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/database_name.h"
#include "engine/platform/log_sync.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brightmere {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The value of `key` when `values` has it, and of that kind; else null.
template <class Value>
const Value* ValueIn(const PreferenceMap& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

class PreferenceFileError : public std::runtime_error {
public:
    PreferenceFileError(const std::string& message, bool damaged, int systemError = 0)
        : std::runtime_error(message), damaged_(damaged), systemError_(systemError) {}

    /// The content is at fault, not the disk.
    bool IsDamaged() const { return damaged_; }
    /// The `errno` of the system call that failed, or 0.
    int SystemError() const { return systemError_; }

private:
    bool damaged_;
    int systemError_;
};

/// Every operation throws a `PreferenceFileError` when it fails.
class PreferenceFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    PreferenceFile(const std::filesystem::path& path, Access access);

    /// Nothing when the file holds no preferences yet, as a new one that a run cut short may leave.
    PreferenceMap ReadAll();
    /// Reads every page of the file, as a read of all values does not: an index that only a write uses can be
    /// damaged too.
    void CheckWhole();
    /// In one transaction, which outlives the process once this returns and reaches the disk a moment later
    /// (see `LogSync`). A changed key that `values` lacks is deleted. Gives the write's number, counting
    /// from 1.
    uint64_t Write(const PreferenceMap& values, const PreferenceKeys& changed);

    /// How many writes, counted from the first, are known to be on the disk.
    uint64_t DurableWrites() const { return logSync_ ? logSync_->Synced() : writes_; }
    /// The error of the first write that failed to reach the disk after its commit, or 0. `DurableWrites`
    /// stops before it.
    int SyncError() const { return logSync_ ? logSync_->Error() : 0; }
    /// Waits until every write has reached the disk, or failed to.
    void FinishSyncs() {
        if (logSync_) logSync_->Finish();
    }
    /// Waits for the writes to reach the disk and moves them from the log into the file itself, which is then
    /// whole without its log, as a file that is to be renamed has to be. No write may follow.
    void WriteThrough();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Null when the statement cannot be prepared; the database then holds the reason.
    static Statement Prepare(sqlite3* database, const char* sql);
    /// Prepared once, since every move writes and parsing the statements would cost as much as the write.
    sqlite3_stmt& Prepared(Statement& statement, const char* sql);
    void Execute(const char* sql);
    /// Whether the schema holds the preferences, as a table or otherwise.
    bool HasTable();
    /// Closes a damaged file without a checkpoint.
    void LeaveAsFound() const;
    /// Throws for a result that is not a success; after a damaged one, see `LeaveAsFound`.
    void Check(int result) const;

    /// First, so that the database and its log are closed before the name that they go by.
    DatabaseName name_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    /// Declared after the database, so that they are finalised before it closes.
    Statement replace_;
    Statement delete_;
    uint64_t writes_ = 0;
    /// Last, so that its thread is joined before the database closes. Only for a file that is written, and
    /// absent when the system refuses the thread: each commit then syncs the log itself.
    std::optional<LogSync> logSync_;
};

}  // namespace brightmere
