// A file of many assets: an index, then the bytes of each. Only the index is kept in memory; an asset is
// read from the stream when it is asked for, and checked against its own checksum.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/format/byte_stream.h"

namespace brightmere {

enum class AssetKind : uint32_t { Text, Sprite, AudioClip, Layout, Material };

/// An asset as a bundle stores it.
struct PackedAsset {
    std::string address;
    AssetKind kind = AssetKind::Text;
    std::string bytes;
};

/// Whatever is damaged is reported by an `AssetError` that begins with the bundle's name.
class AssetBundle {
public:
    static constexpr size_t DefaultReadBufferSize = 4096;

    static std::string Write(std::span<const PackedAsset> assets);
    static std::shared_ptr<AssetBundle> FromMemory(std::string name, std::string bytes);

    /// With a `crc`, the whole stream is first read, `readBufferSize` bytes at a time, and must match it.
    AssetBundle(std::string name, std::unique_ptr<ByteStream> stream, std::optional<uint32_t> crc = {},
                size_t readBufferSize = DefaultReadBufferSize);

    bool Contains(std::string_view address) const { return index_.contains(address); }
    PackedAsset Read(std::string_view address);

private:
    struct Entry {
        AssetKind kind;
        uint64_t offset;
        uint32_t size;
        uint32_t crc;
    };

    [[noreturn]] void Fail(std::string_view fault) const;
    void Verify(uint32_t crc);
    void ReadIndex();
    std::string ReadAt(uint64_t offset, size_t size);

    std::string name_;
    std::unique_ptr<ByteStream> stream_;
    size_t readBufferSize_;
    std::map<std::string, Entry, std::less<>> index_;
};

using AssetBundleRef = std::shared_ptr<AssetBundle>;

}  // namespace brightmere
