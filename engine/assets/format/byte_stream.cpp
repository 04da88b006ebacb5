/*
 * Implements the streams over a file buffer and over a string with a position of its own.
 */
#include "engine/assets/format/byte_stream.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset.h"

namespace brightmere {

// Reads from the current position: after a seek to 4 in a stream of 10 bytes, the string is
// allocated with 10 and cut to 6.
std::string ByteStream::ReadToEnd() {
    std::string bytes(Length(), '\0');
    bytes.resize(Read(bytes));
    return bytes;
}

FileStream::FileStream(const std::filesystem::path& path, std::ios::openmode mode) {
    // Asking for the size first also refuses folders and pipes, which would open.
    std::error_code error;
    length_ = std::filesystem::file_size(path, error);
    if (error) throw AssetError(fmt::format("{}: {}", path.string(), error.message()));
    // Binary mode keeps Windows from translating line ends, which would upset sizes and checksums.
    if (!file_.open(path, mode | std::ios::binary)) {
        throw AssetError(fmt::format("{}: cannot be opened", path.string()));
    }
}

size_t FileStream::Read(std::span<char> buffer) {
    return static_cast<size_t>(file_.sgetn(buffer.data(), std::ssize(buffer)));
}

void FileStream::Seek(uint64_t position) {
    file_.pubseekpos(static_cast<std::streamoff>(position));
}

size_t MemoryStream::Read(std::span<char> buffer) {
    const size_t count = bytes_.copy(buffer.data(), buffer.size(), position_);
    position_ += count;
    return count;
}

void MemoryStream::Seek(uint64_t position) {
    // `std::string::copy` throws for a position beyond the end, so the position stops at the end,
    // where a read gives 0 bytes.
    position_ = std::min(position, Length());
}

}  // namespace brightmere
