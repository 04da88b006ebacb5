/*
 * Spreads the assets of each group over bundle files, writes those files, and lists them in a
 * manifest whose checksum becomes the version. WritePackage does not look for duplicate addresses
 * itself, so its caller has to run RefuseDuplicateAddresses first. Bundles are written in the
 * order of their file names, whatever the order of the groups.
 */
#include "tools/pack/package/package_writer.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/format/binary.h"
#include "engine/assets/format/package_manifest.h"
#include "framework/assets/package_key.h"
#include "tools/pack/files.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

namespace fs = std::filesystem;

// An asset of exactly this size still shares its group's bundle.
constexpr size_t LargeAssetBytes = size_t{1} << 20U;

std::map<std::string, std::vector<PackedAsset>> AssetsByFileName(std::vector<AssetGroup> groups) {
    std::map<std::string, std::vector<PackedAsset>> files;
    for (AssetGroup& group : groups) {
        // A small, a large and another small asset in "sprites" give "sprites.bundle" with two
        // assets and "sprites_1.bundle" with one. A group without assets gives no file.
        int largeCount = 0;
        for (PackedAsset& asset : group.assets) {
            const std::string suffix =
                asset.bytes.size() > LargeAssetBytes ? fmt::format("_{}", ++largeCount) : "";
            files[fmt::format("{}{}.bundle", group.name, suffix)].push_back(std::move(asset));
        }
    }
    return files;
}

PackageManifest::Bundle WriteBundle(const fs::path& path, const std::vector<PackedAsset>& assets) {
    std::string bytes = AssetBundle::Write(assets);
    // The checksum is taken before the package key is applied, so it describes the plain bundle.
    PackageManifest::Bundle listed{path.filename().string(), Crc32(bytes)};
    for (const PackedAsset& asset : assets) listed.addresses.push_back(asset.address);
    ApplyPackageKey(bytes);
    WriteFile(path, bytes);
    return listed;
}

}  // namespace

void RefuseDuplicateAddresses(const std::vector<const AssetGroup*>& groups) {
    std::map<std::string_view, std::string_view> groupByAddress;
    for (const AssetGroup* group : groups) {
        for (const PackedAsset& asset : group->assets) {
            const auto [first, isNew] = groupByAddress.emplace(asset.address, group->name);
            if (isNew) continue;
            throw PackError(fmt::format("two assets have the address \"{}\": one in {}, one in {}",
                                        asset.address, first->second, group->name));
        }
    }
}

void WritePackage(const fs::path& folder, std::vector<AssetGroup> groups) {
    PackageManifest manifest;
    for (const auto& [fileName, assets] : AssetsByFileName(std::move(groups))) {
        manifest.bundles.push_back(WriteBundle(folder / fileName, assets));
    }
    // Taken before the version is filled in, since the version cannot be part of its own checksum.
    // The bundles' checksums are in the manifest, so a change to their content reaches the
    // version.
    manifest.version = fmt::format("{:08x}", Crc32(manifest.Write()));
    WriteFile(folder / PackageManifest::FileName, manifest.Write());
    WriteFile(folder / PackageManifest::VersionFileName, manifest.version);
}

}  // namespace brightmere::pack
