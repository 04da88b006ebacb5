// Steps between the preferences' database and the disk, to make a write fail or be the process's last, or
// a sync fail.
#pragma once

#include <cstddef>
#include <functional>

#include <sys/types.h>

namespace brightmere::testing {

/// Writes the first `bytes` bytes of what the database has asked for, and answers as `write` does.
using DiskWrite = std::function<ssize_t(size_t bytes)>;

/// From now on `intercept` is called in place of each write, with the write and its size.
void InterceptDatabaseWrites(std::function<ssize_t(const DiskWrite& write, size_t bytes)> intercept);

/// While `fail`, every data sync of the process fails, as on a disk that cannot keep what the system has
/// taken for it.
void FailSyncs(bool fail);

}  // namespace brightmere::testing
