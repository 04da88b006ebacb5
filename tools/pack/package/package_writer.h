// Writes an asset package: its obfuscated bundles, its manifest and its version.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/format/asset_bundle.h"

namespace brightmere::pack {

/// Assets that are wanted together, and so share a bundle.
struct AssetGroup {
    std::string name;
    std::vector<PackedAsset> assets;
};

/// Throws a `PackError` when two assets, of one group or of two, have the same address.
void RefuseDuplicateAddresses(const std::vector<const AssetGroup*>& groups);

/// A bundle is checked whole when it is opened, so a large asset gets one of its own. The version follows
/// from the content.
void WritePackage(const std::filesystem::path& folder, std::vector<AssetGroup> groups);

}  // namespace brightmere::pack
