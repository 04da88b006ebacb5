// Bytes that can be read from any position, in a file or in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace brightmere {

class ByteStream {
public:
    virtual ~ByteStream() = default;

    /// Fills the front of `buffer` and says how many bytes that was: fewer than fit only at the end.
    virtual size_t Read(std::span<char> buffer) = 0;
    virtual void Seek(uint64_t position) = 0;
    virtual uint64_t Length() const = 0;

    std::string ReadToEnd();
};

class FileStream : public ByteStream {
public:
    /// Throws an `AssetError` that names the file.
    explicit FileStream(const std::filesystem::path& path, std::ios::openmode mode = std::ios::in);

    size_t Read(std::span<char> buffer) override;
    void Seek(uint64_t position) override;
    uint64_t Length() const override { return length_; }

private:
    std::filebuf file_;
    uint64_t length_ = 0;
};

class MemoryStream final : public ByteStream {
public:
    explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    size_t Read(std::span<char> buffer) override;
    void Seek(uint64_t position) override;
    uint64_t Length() const override { return bytes_.size(); }

private:
    std::string bytes_;
    size_t position_ = 0;
};

}  // namespace brightmere
