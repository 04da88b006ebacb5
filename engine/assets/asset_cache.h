// The assets that one source has loaded, each made once from its packed bytes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/format/asset_bundle.h"

namespace brightmere {

/// Throws an `AssetError` that names the asset. A layout gets what it names from `assets`.
std::shared_ptr<Asset> DecodeAsset(PackedAsset packed, AssetSource& assets);

class AssetCache {
public:
    /// Calls `read` only when the asset is not loaded. Throws an `AssetError`, also for a layout that needs
    /// itself, directly or through others.
    std::shared_ptr<Asset> Require(std::string_view address, const std::function<PackedAsset()>& read,
                                   AssetSource& assets);
    bool Contains(std::string_view address) const { return loaded_.contains(address); }

    /// Forgets the assets that nothing else refers to, and says how many those were.
    size_t DropUnreferenced();

private:
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_;
    std::set<std::string> decoding_;
};

}  // namespace brightmere
