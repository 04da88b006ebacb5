#include "engine/platform/preference_file.h"

#include <system_error>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/log.h"
#include "engine/base/scope_exit.h"

namespace brightmere {
namespace {

constexpr auto ReplaceSql = "REPLACE INTO preferences VALUES (?1, ?2)";
constexpr auto DeleteSql = "DELETE FROM preferences WHERE key = ?1";

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

DatabaseName NameOf(const std::filesystem::path& path) try {
    return DatabaseName(path);
} catch (const std::system_error& error) {
    throw PreferenceFileError(error.what(), false, error.code().value());
}

/// A reader takes no locks and starts no log, since it may be unable to write either.
std::string ReaderUri(const DatabaseName& name) {
    return name.Uri(name.HasFileEndingIn("-wal") ? fmt::format("vfs={}", DatabaseName::VfsWithoutLocks())
                                                 : "immutable=1");
}

}  // namespace

PreferenceFile::Statement PreferenceFile::Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

PreferenceFile::PreferenceFile(const std::filesystem::path& path, Access access)
    : name_(NameOf(path)),
      database_(nullptr, &sqlite3_close),
      replace_(nullptr, &sqlite3_finalize),
      delete_(nullptr, &sqlite3_finalize) {
    const bool writes = access == Access::ReadWrite;
    sqlite3* opened = nullptr;
    const int flags =
        writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = writes ? name_.Name() : ReaderUri(name_);
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, DatabaseName::Vfs());
    database_.reset(opened);
    Check(result);
    // Keeps the log's index in memory instead of in a shared file; the directory's lock admits no others.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (!writes) return;
    if (sqlite3_db_readonly(opened, "main") == 1) throw PreferenceFileError("the file is read-only", false);
    // A commit is written through to the system before it returns, and so survives the process; the log is
    // made durable on another thread, which the database's own sync at every commit would make the move wait
    // for. Its checkpoints, rare and at the close, still sync in place.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    try {
        // Named by the database after the file: through the folder's descriptor, beside the file that a link
        // may point to.
        logSync_.emplace(sqlite3_filename_wal(sqlite3_db_filename(opened, "main")));
    } catch (const std::system_error& error) {
        Console::LogWarning(fmt::format("{}: each save waits for the disk, as no thread can sync it: {}",
                                        path.string(), error.what()));
        Execute("PRAGMA synchronous = FULL");
    }
}

PreferenceMap PreferenceFile::ReadAll() {
    const Statement select = Prepare(database_.get(), "SELECT key, value FROM preferences");
    if (!select && !HasTable()) return {};
    if (!select) Check(sqlite3_errcode(database_.get()));
    PreferenceMap values;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW)
        values[TextAt(select.get(), 0)] = ValueAt(select.get(), 1);
    Check(result);
    return values;
}

void PreferenceFile::CheckWhole() {
    const Statement check = Prepare(database_.get(), "PRAGMA integrity_check(8)");
    if (!check) Check(sqlite3_errcode(database_.get()));
    std::string problems;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(check.get())) == SQLITE_ROW) {
        std::string line = TextAt(check.get(), 0);
        if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
    }
    Check(result);
    if (problems.empty()) return;
    LeaveAsFound();
    throw PreferenceFileError(problems, true);
}

void PreferenceFile::WriteThrough() {
    FinishSyncs();
    if (const int error = SyncError())
        throw PreferenceFileError(std::generic_category().message(error), false, error);
    // The checkpoint syncs the file once the log's pages are in it.
    Check(sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

uint64_t PreferenceFile::Write(const PreferenceMap& values, const PreferenceKeys& changed) {
    Execute("BEGIN IMMEDIATE");
    const ScopeExit rollBackUnlessCommitted([this] {
        if (!sqlite3_get_autocommit(database_.get()))
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    });
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        const bool exists = found != values.end();
        sqlite3_stmt& change = exists ? Prepared(replace_, ReplaceSql) : Prepared(delete_, DeleteSql);
        // The bound text is the caller's, and must not be kept past this call.
        const ScopeExit reset([&] {
            sqlite3_reset(&change);
            sqlite3_clear_bindings(&change);
        });
        Bind(&change, 1, key);
        if (exists) std::visit([&](const auto& value) { Bind(&change, 2, value); }, found->second);
        Check(sqlite3_step(&change));
    }
    Execute("COMMIT");
    if (logSync_) logSync_->Request();
    return ++writes_;
}

sqlite3_stmt& PreferenceFile::Prepared(Statement& statement, const char* sql) {
    if (!statement) statement = Prepare(database_.get(), sql);
    if (!statement) Check(sqlite3_errcode(database_.get()));
    return *statement;
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

bool PreferenceFile::HasTable() {
    const Statement table =
        Prepare(database_.get(), "SELECT 1 FROM sqlite_schema WHERE name = 'preferences'");
    if (!table) Check(sqlite3_errcode(database_.get()));
    const int result = sqlite3_step(table.get());
    if (result != SQLITE_ROW) Check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::LeaveAsFound() const {
    // A checkpoint at the close would write what the log holds into the file, which is to be set aside as it
    // was found.
    if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const bool damaged = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    if (damaged) LeaveAsFound();
    throw PreferenceFileError(sqlite3_errmsg(database_.get()), damaged,
                              database_ ? sqlite3_system_errno(database_.get()) : 0);
}

}  // namespace brightmere
