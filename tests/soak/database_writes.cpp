#include "tests/soak/database_writes.h"

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <dlfcn.h>
#include <sqlite3.h>
#include <unistd.h>

namespace brightmere::testing {
namespace {

std::function<ssize_t(const DiskWrite&, size_t)> interceptor;
/// Read on the threads that sync.
std::atomic<bool> syncsFail = false;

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

void FailSyncs(bool fail) {
    syncsFail = fail;
}

}  // namespace brightmere::testing

/// Stands in for the system's, for the game's own syncs and the database's alike.
extern "C" int fdatasync(int descriptor) {
    if (brightmere::testing::syncsFail) {
        errno = EIO;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return system(descriptor);
}
