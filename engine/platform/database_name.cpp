#include "engine/platform/database_name.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brightmere {
namespace {

namespace fs = std::filesystem;

/// As many as the system follows in one path.
constexpr int MostLinks = 40;

/// Only for naming what is inside, which takes no permission to read the folder. A relative `folder`
/// starts from `at`.
int OpenFolder(int at, const fs::path& folder) {
    const int descriptor =
        openat(at, folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("its folder {} cannot be opened", folder.string()));
    return descriptor;
}

/// Absent when `leaf` is no link, or not there.
std::optional<fs::path> LinkTarget(int folder, const std::string& leaf) {
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlinkat(folder, leaf.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<size_t>(length) >= target.size()) return std::nullopt;
    return fs::path(std::string(target.data(), static_cast<size_t>(length)));
}

/// In place of the system's, which resolves the folder's descriptor into the folder's full path again.
int TakeAsGiven(sqlite3_vfs* /*vfs*/, const char* name, int room, char* fullName) {
    const size_t length = std::strlen(name);
    if (name[0] != '/' || length >= static_cast<size_t>(room)) return SQLITE_CANTOPEN;
    std::memcpy(fullName, name, length + 1);
    return SQLITE_OK;
}

/// The system's functions still do all the work, and find what they need in the copy.
sqlite3_vfs CopyOf(const char* system, const char* name) {
    const sqlite3_vfs* original = sqlite3_vfs_find(system);
    assert(original && "SQLite has its Unix VFS");
    sqlite3_vfs copy = *original;
    copy.zName = name;
    copy.pNext = nullptr;
    copy.xFullPathname = &TakeAsGiven;
    return copy;
}

/// Never unregistered, like the system's own.
const char* Registered(sqlite3_vfs& vfs) {
    sqlite3_vfs_register(&vfs, /*makeDflt=*/0);
    return vfs.zName;
}

}  // namespace

DatabaseName::DatabaseName(const fs::path& file)
    : folder_(OpenFolder(AT_FDCWD, file.parent_path())), leaf_(file.filename()) {
    try {
        for (int links = 0; links < MostLinks; ++links) {
            const std::optional<fs::path> target = LinkTarget(folder_, leaf_);
            if (!target) break;
            const int next = OpenFolder(folder_, target->parent_path());
            close(folder_);
            folder_ = next;
            leaf_ = target->filename();
        }
    } catch (...) {
        close(folder_);
        throw;
    }
    // Without /proc, as in some sandboxes, the full path still does for a folder that is not too deep.
    name_ = NamesThroughFolder() ? fmt::format("/proc/self/fd/{}/{}", folder_, leaf_) : FullPath(file);
}

bool DatabaseName::NamesThroughFolder() {
    return access("/proc/self/fd", X_OK) == 0;
}

std::string DatabaseName::FullPath(const fs::path& file) {
    std::error_code ignored;
    return fs::weakly_canonical(fs::absolute(file), ignored).string();
}

size_t DatabaseName::LongestName() {
    // SQLite hands the VFS a buffer one byte longer, for the terminating zero.
    return static_cast<size_t>(sqlite3_vfs_find(Vfs())->mxPathname);
}

DatabaseName::~DatabaseName() {
    close(folder_);
}

std::string DatabaseName::Uri(std::string_view query) const {
    std::string uri = "file://";
    for (const unsigned char byte : name_) uri += byte == '/' ? "/" : fmt::format("%{:02X}", byte);
    return fmt::format("{}?{}", uri, query);
}

bool DatabaseName::HasFileEndingIn(std::string_view suffix) const {
    struct stat status{};
    return fstatat(folder_, fmt::format("{}{}", leaf_, suffix).c_str(), &status, 0) == 0;
}

const char* DatabaseName::Vfs() {
    static sqlite3_vfs vfs = CopyOf("unix", "unix-as-named");
    static const char* const name = Registered(vfs);
    return name;
}

const char* DatabaseName::VfsWithoutLocks() {
    static sqlite3_vfs vfs = CopyOf("unix-none", "unix-none-as-named");
    static const char* const name = Registered(vfs);
    return name;
}

}  // namespace brightmere
