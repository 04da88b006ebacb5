/*
 * Checks that the asset formats give back what was written and refuse bad input with an
 * `AssetError`. Bundles and manifests are written, then read again from the copies that
 * `DamagedCopies` makes. Sprites are packed around a hand-made PNG, whose size and chunks vary
 * from case to case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/format/asset_bundle.h"
#include "engine/assets/format/binary.h"
#include "engine/assets/format/package_manifest.h"
#include "engine/assets/format/packed_sprite.h"

namespace brightmere::testing {
namespace {

using namespace ::testing;
using namespace std::string_literals;

/// `bytes` cut at every length, and with each byte changed in turn.
std::vector<std::string> DamagedCopies(const std::string& bytes) {
    // For n bytes this makes 2n copies, none equal to the original: the cuts keep 0 to n-1 bytes,
    // and flipping seven bits changes any byte.
    std::vector<std::string> copies;
    for (size_t i = 0; i < bytes.size(); ++i) {
        copies.push_back(bytes.substr(0, i));
        copies.push_back(bytes);
        copies.back()[i] ^= '\x7f';
    }
    return copies;
}

TEST(AssetFormat, ABundleGivesBackItsAssetsAndNoticesAnyDamage) {
    const std::vector<PackedAsset> assets = {{"empty", AssetKind::Text, ""}, {"b", AssetKind::Layout, "{}"}};
    const std::string bytes = AssetBundle::Write(assets);
    const auto bundle = AssetBundle::FromMemory("x.bundle", bytes);
    EXPECT_THAT(bundle->Read("b"), FieldsAre("b", AssetKind::Layout, "{}"));
    EXPECT_EQ(bundle->Read("empty").bytes, "");
    EXPECT_THROW(bundle->Read("c"), AssetError);

    for (const std::string& damaged : DamagedCopies(bytes)) {
        // Opening and reading are both inside, since either may be the one to notice. Damage to
        // the part of the other asset counts too.
        EXPECT_THAT([&] { AssetBundle::FromMemory("x.bundle", damaged)->Read("b"); },
                    ThrowsMessage<AssetError>(StartsWith("x.bundle: ")));
    }
}

TEST(AssetFormat, AManifestNoticesAnyDamageAndStaysInItsFolder) {
    PackageManifest manifest{"v1", {{"a.bundle", 7, {"one", "two"}}}};
    EXPECT_EQ(PackageManifest::Parse("m", manifest.Write()), manifest);
    for (const std::string& damaged : DamagedCopies(manifest.Write())) {
        EXPECT_THAT([&] { PackageManifest::Parse("m", damaged); },
                    ThrowsMessage<AssetError>(StartsWith("m: ")));
    }

    // The `s` suffix keeps the zero byte, at which a plain literal would end. "a/../../b" goes
    // down one folder and up two.
    for (const std::string& fileName : {"../a"s, "/etc/passwd"s, "a/../../b"s, ".."s, ""s, "a\0b"s}) {
        manifest.bundles[0].fileName = fileName;
        EXPECT_THAT([&] { PackageManifest::Parse("m", manifest.Write()); },
                    ThrowsMessage<AssetError>(HasSubstr("outside the package")));
    }
}

TEST(AssetFormat, ASpriteKeepsItsShapeAndRefusesAHugeOrUnendedPicture) {
    const std::string closing = "\0\0\0\0IENDCRC-"s;
    const auto packed = [&](const std::string& pngSize, const std::string& chunks) {
        // The PNG signature, then a header chunk of 13 bytes: 8 for the size and 5 of filler.
        // "CRC-" fills the place of the checksum, so this test relies on unpacking not to compare
        // it.
        const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s + pngSize + "-----CRC-" + chunks;
        return PackSprite(Sprite("s", {30, 20}, {1, 2, 3, 4}, {{.png = png}}));
    };
    // Width 0x100 and height 0x40 give the 256 by 64 below, which is separate from the sprite's
    // own size of 30 by 20.
    const SpriteRef sprite = UnpackSprite("s", packed("\0\0\1\0\0\0\0\x40"s, closing));
    EXPECT_EQ(sprite->Size(), (Vec2{30, 20}));
    EXPECT_THAT(sprite->Border(), FieldsAre(1, 2, 3, 4));
    EXPECT_THAT(sprite->Pictures(), ElementsAre(FieldsAre(256, 64, _)));

    // 65536 pixels each way, over four billion in all.
    EXPECT_THROW(UnpackSprite("s", packed("\0\1\0\0\0\1\0\0"s, closing)), AssetError);
    // A chunk that claims more than there is, and whole chunks that never close the picture.
    EXPECT_THROW(UnpackSprite("s", packed("\0\0\0\1\0\0\0\1"s, "\x7f\0\0\0tEXtCRC-"s)), AssetError);
    EXPECT_THROW(UnpackSprite("s", packed("\0\0\0\1\0\0\0\1"s, "\0\0\0\4bKGDabcdCRC-"s)), AssetError);
    // Nothing may follow the closing chunk.
    EXPECT_THROW(UnpackSprite("s", packed("\0\0\0\1\0\0\0\1"s, closing + "\0\0\0\4bKGDabcdCRC-"s)),
                 AssetError);
}

}  // namespace
}  // namespace brightmere::testing
