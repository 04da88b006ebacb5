// A name for an SQLite database that holds however deep its folder lies. SQLite keeps a file's full path,
// with every link in it resolved, in some 500 bytes, and cannot open a file whose path is longer. This
// holds a descriptor of the folder and names the file through it, as /proc/self/fd/N/name, which SQLite is
// made to take as it is. The log and whatever else SQLite keeps beside the file are named after it, and so
// are found in the same folder, for as long as this object lives. Where there is no /proc, the file goes by
// its full path, and only a folder that is not too deep can be used.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brightmere {

class DatabaseName {
public:
    /// Follows a link at the file itself, as SQLite does, since it keeps the log beside the file that the
    /// link points to. Throws `std::system_error` when the folder cannot be opened.
    explicit DatabaseName(const std::filesystem::path& file);
    DatabaseName(const DatabaseName&) = delete;
    DatabaseName& operator=(const DatabaseName&) = delete;
    ~DatabaseName();

    /// For `sqlite3_open_v2`, with `Vfs`.
    const std::string& Name() const { return name_; }
    /// The name as a "file:" URI with `query`. Its VFS, whether in the query or in the call that opens it,
    /// is one of the two below.
    std::string Uri(std::string_view query) const;
    /// Whether the folder holds the name followed by `suffix`, such as the log's "-wal".
    bool HasFileEndingIn(std::string_view suffix) const;

    /// Whether a database is named through its folder's descriptor, or else by its full path. Asked anew each
    /// time, since /proc may come and go, as in a sandbox.
    static bool NamesThroughFolder();
    /// The full path that names `file` where there is no /proc.
    static std::string FullPath(const std::filesystem::path& file);
    /// The longest name that the VFS below takes: a full path has to fit in it.
    static size_t LongestName();

    /// The system's own SQLite VFS, or the one of that without locks, except that they take a name as
    /// it is given.
    static const char* Vfs();
    static const char* VfsWithoutLocks();

private:
    int folder_ = -1;
    std::string leaf_;
    std::string name_;
};

}  // namespace brightmere
