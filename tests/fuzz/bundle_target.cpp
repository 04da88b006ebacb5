// Bundles. However one is damaged, it gives an asset exactly as that was packed or not at all; and an index
// that lies with a right checksum still gives nothing but bytes of the file.
#include "engine/assets/format/asset_bundle.h"
#include "engine/assets/format/binary.h"
#include "tests/fuzz/target.h"

namespace brightmere::testing {
namespace {

const std::vector<PackedAsset> Packed{
    {"a", AssetKind::Text, "first"}, {"b", AssetKind::Layout, "{}"}, {"c", AssetKind::Sprite, ""}};

std::string WithIndexResealed(std::string file) {
    constexpr size_t CrcAt = 8;
    BinaryReader header(InputName, file);
    header.U32();
    const uint32_t indexSize = header.U32();
    header.U32();
    BinaryWriter crc;
    crc.U32(Crc32(header.Bytes(std::min<size_t>(indexSize, header.Remaining()))));
    return file.replace(CrcAt, crc.Written().size(), crc.Written());
}

void ReadEach(const std::string& file,
              const std::function<void(const PackedAsset&, const PackedAsset&)>& check) {
    AssetBundle bundle(InputName, std::make_unique<MemoryStream>(file), Crc32(file));
    for (const PackedAsset& packed : Packed)
        UnlessRefused([&] { check(bundle.Read(packed.address), packed); });
}

class BundleTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override { return {AssetBundle::Write(Packed), AssetBundle::Write({})}; }

    void Run(const std::string& input) override {
        UnlessRefused([&] {
            ReadEach(input, [](const PackedAsset& read, const PackedAsset& packed) {
                EXPECT_EQ(read.kind, packed.kind);
                EXPECT_EQ(read.bytes, packed.bytes);
            });
        });
        UnlessRefused([&] {
            const std::string file = WithIndexResealed(input);
            ReadEach(file, [&](const PackedAsset& read, const PackedAsset&) {
                EXPECT_THAT(file, HasSubstr(read.bytes));
            });
        });
    }
};

const bool Registered = RegisterTarget<BundleTarget>("bundle");

}  // namespace
}  // namespace brightmere::testing
