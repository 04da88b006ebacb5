/*
 * Reads, writes and lists files, with contents taken as plain bytes and stream failures turned
 * into a `PackError`.
 */
#include "tools/pack/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "tools/pack/stages.h"

namespace brightmere::pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw PackError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream bytes;
    // For an empty file this inserts nothing, and the result is an empty text.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors, such as a full disk, before the stream is tested.
    file << bytes << std::flush;
    if (!file) throw PackError(fmt::format("{}: cannot be written", path.string()));
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The comparison is exact: ".SVG" does not match ".svg".
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace brightmere::pack
