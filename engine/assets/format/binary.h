// The numbers and texts that the package's files are made of: 32 bits little-endian, and a text after its
// length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brightmere {

/// `previous` continues the checksum of earlier bytes.
uint32_t Crc32(std::string_view bytes, uint32_t previous = 0);

/// Trusts nothing: a read beyond the end throws an `AssetError` that begins with `name`.
class BinaryReader {
public:
    /// `bytes` must outlive the reader and whatever it hands out.
    BinaryReader(std::string name, std::string_view bytes) : name_(std::move(name)), rest_(bytes) {}

    [[noreturn]] void Fail(std::string_view fault) const;

    std::string_view Bytes(size_t count);
    uint32_t U32();
    float Float();
    std::string_view Text() { return Bytes(U32()); }
    /// Fails with `fault` unless these bytes come next.
    void Expect(std::string_view bytes, std::string_view fault);
    size_t Remaining() const { return rest_.size(); }

private:
    std::string name_;
    std::string_view rest_;
};

class BinaryWriter {
public:
    void Bytes(std::string_view bytes) { written_ += bytes; }
    void U32(uint32_t value);
    void Size(size_t size);
    void Float(float value);
    void Text(std::string_view text);

    const std::string& Written() const { return written_; }
    std::string Take() { return std::move(written_); }

private:
    std::string written_;
};

}  // namespace brightmere
