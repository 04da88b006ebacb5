// Steps between the preferences' database and the disk, to make a write fail or be the process's last.
#pragma once

#include <cstddef>
#include <functional>

#include <sys/types.h>

namespace brightmere::testing {

/// Writes the first `bytes` bytes of what the database has asked for, and answers as `write` does.
using DiskWrite = std::function<ssize_t(size_t bytes)>;

/// From now on `intercept` is called in place of each write, with the write and its size.
void InterceptDatabaseWrites(std::function<ssize_t(const DiskWrite& write, size_t bytes)> intercept);

}  // namespace brightmere::testing
