/*
 * Packs assets into one file and finds them again by address. The file is the magic, the size and
 * checksum of the index, the index, and then the assets' bytes in index order. Offsets are not
 * stored, so `Write` and `ReadIndex` must agree on that order. The constructor checks the whole
 * stream if it was given a checksum, then the index, and only then can `Read` be called. Reads
 * share the stream's one position, so each of them seeks first.
 */
#include "engine/assets/format/asset_bundle.h"

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/assets/format/binary.h"

namespace brightmere {
namespace {

constexpr std::string_view Magic = "BMB1";
/// The magic, then the size and the checksum of the index.
constexpr size_t HeaderSize = Magic.size() + 2 * sizeof(uint32_t);

}  // namespace

std::string AssetBundle::Write(std::span<const PackedAsset> assets) {
    BinaryWriter index;
    for (const PackedAsset& asset : assets) {
        index.Text(asset.address);
        index.U32(static_cast<uint32_t>(asset.kind));
        // `ReadIndex` takes these four fields back in the same order.
        index.Size(asset.bytes.size());
        index.U32(Crc32(asset.bytes));
    }

    BinaryWriter file;
    file.Bytes(Magic);
    file.Size(index.Written().size());
    file.U32(Crc32(index.Written()));
    file.Bytes(index.Written());
    for (const PackedAsset& asset : assets) file.Bytes(asset.bytes);
    return file.Take();
}

AssetBundleRef AssetBundle::FromMemory(std::string name, std::string bytes) {
    // No checksum is passed, so only the index is checked here, and each asset when it is read.
    return std::make_shared<AssetBundle>(std::move(name), std::make_unique<MemoryStream>(std::move(bytes)));
}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ByteStream> stream, std::optional<uint32_t> crc,
                         size_t readBufferSize)
    : name_(std::move(name)), stream_(std::move(stream)), readBufferSize_(readBufferSize) {
    if (crc) Verify(*crc);
    ReadIndex();
}

PackedAsset AssetBundle::Read(std::string_view address) {
    const auto found = index_.find(address);
    if (found == index_.end()) Fail(fmt::format("does not hold \"{}\"", address));
    const Entry& entry = found->second;
    std::string bytes = ReadAt(entry.offset, entry.size);
    if (Crc32(bytes) != entry.crc) Fail(fmt::format("\"{}\" is damaged", address));
    return {found->first, entry.kind, std::move(bytes)};
}

void AssetBundle::Fail(std::string_view fault) const {
    throw AssetError(fmt::format("{}: {}", name_, fault));
}

void AssetBundle::Verify(uint32_t crc) {
    std::string buffer(readBufferSize_, '\0');
    uint32_t actual = 0;
    // Leaves the stream at its end, which is harmless because `ReadAt` seeks for itself.
    stream_->Seek(0);
    while (const size_t count = stream_->Read(buffer)) actual = Crc32({buffer.data(), count}, actual);
    if (actual != crc) Fail("does not match its checksum");
}

void AssetBundle::ReadIndex() {
    const std::string headerBytes = ReadAt(0, HeaderSize);
    BinaryReader header(name_, headerBytes);
    header.Expect(Magic, "is not a bundle");
    const std::string indexBytes = ReadAt(HeaderSize, header.U32());
    if (Crc32(indexBytes) != header.U32()) Fail("has a damaged index");

    // With two addresses of four letters the index takes 40 bytes, so assets of 10 and 5 bytes lie
    // at 12 + 40 = 52 and at 62, and the stream must be 67 bytes long.
    uint64_t offset = HeaderSize + indexBytes.size();
    for (BinaryReader index(name_, indexBytes); index.Remaining() > 0;) {
        const std::string_view address = index.Text();
        // Braces evaluate from left to right, so the kind, the size and the checksum leave the
        // index in the order in which they were written.
        const Entry entry{static_cast<AssetKind>(index.U32()), offset, index.U32(), index.U32()};
        if (!index_.emplace(address, entry).second) Fail(fmt::format("holds \"{}\" twice", address));
        offset += entry.size;
    }
    // Bytes left over at the end are refused as well as missing ones.
    if (offset != stream_->Length()) Fail("is not as long as its index says");
}

std::string AssetBundle::ReadAt(uint64_t offset, size_t size) {
    // Checked before the string is allocated, so a damaged size cannot ask for more memory than
    // the stream is long.
    if (offset + size > stream_->Length()) Fail("is cut short");
    std::string bytes(size, '\0');
    stream_->Seek(offset);
    // A file's length is taken when it is opened, so one that has shrunk since is caught only
    // here.
    if (stream_->Read(bytes) != size) Fail("is cut short");
    return bytes;
}

}  // namespace brightmere
