#include "tests/soak/database_writes.h"

#include <stdexcept>

#include <sqlite3.h>
#include <unistd.h>

namespace brightmere::testing {
namespace {

std::function<ssize_t(const DiskWrite&, size_t)> interceptor;

ssize_t Write(int file, const void* data, size_t size, off64_t offset) {
    return interceptor([&](size_t bytes) { return pwrite64(file, data, bytes, offset); }, size);
}

}  // namespace

void InterceptDatabaseWrites(std::function<ssize_t(const DiskWrite&, size_t)> intercept) {
    interceptor = std::move(intercept);
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Which of the two it calls is decided when the library is built.
    for (const char* name : {"pwrite64", "pwrite"}) {
        if (!system->xGetSystemCall(system, name)) continue;
        system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(&Write));
        return;
    }
    throw std::runtime_error("the database's writes cannot be intercepted");
}

}  // namespace brightmere::testing
