// The bytes of one table file, and a position to read its compact integers, texts and floats from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brightmere::cfg {

/// A read beyond the end throws an `AssetError` that begins with the file's name.
class ByteBuf {
public:
    ByteBuf(std::string name, std::vector<uint8_t> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    [[noreturn]] void Fail(std::string_view fault) const;

    /// One to five bytes; the leading ones of the first say how many follow.
    int ReadInt();
    /// A number of records, which what is left must be able to hold.
    size_t ReadCount();
    std::string ReadString();
    float ReadFloat();

    size_t Remaining() const { return bytes_.size() - position_; }
    void Rewind() { position_ = 0; }

private:
    uint8_t ReadByte();

    std::string name_;
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

using ByteBufRef = std::shared_ptr<ByteBuf>;

}  // namespace brightmere::cfg
