// One package of assets: a folder of bundles below the resource directory, and a manifest that says which
// holds which address. Bundles are opened when something in them is first asked for.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_cache.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/bundle_decryption.h"
#include "engine/base/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace brightmere {

/// Offline: all content came with the application, and is read where it lies.
enum class PlayMode { Offline };

struct PackageParameters {
    PlayMode playMode = PlayMode::Offline;
    std::shared_ptr<BundleDecryption> decryption;
    /// The folder that holds the package's own; the resource directory when empty.
    std::filesystem::path root;
};

class AssetPackage final : public Object, public AssetSource {
public:
    explicit AssetPackage(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    /// The set-up, in this order. Each throws an `AssetError` with the reason.
    Task<> InitializeAsync(PackageParameters parameters);
    Task<std::string> RequestPackageVersionAsync(float timeoutSeconds);
    Task<> UpdatePackageManifestAsync(std::string version, float timeoutSeconds);

    bool IsLocationValid(std::string_view address) const;
    /// A failure is logged, and gives a handle without an asset.
    AssetHandle LoadAssetSync(std::string_view address);
    /// The same in a later frame, with the bundle checked on another thread. Throws `OperationCancelled`.
    Task<AssetHandle> LoadAssetAsync(std::string address, CancellationToken token = {});
    /// For layouts, which may also name built-in resources.
    std::shared_ptr<Asset> Require(std::string_view address) override;

    /// An asset may be all that refers to another, so it takes up to `loopCount` rounds.
    void UnloadUnusedAssets(int loopCount);
    bool IsLoaded(std::string_view address) const { return cache_.Contains(address); }

private:
    struct Bundle {
        PackageFile file;
        AssetBundleRef opened;
    };

    std::shared_ptr<Bundle> BundleOf(std::string_view address) const;
    std::shared_ptr<Asset> Load(std::string_view address);
    PackedAsset Read(std::string_view address);
    AssetBundleRef Open(const PackageFile& file);

    std::string name_;
    std::filesystem::path folder_;
    std::shared_ptr<BundleDecryption> decryption_;
    std::map<std::string, std::shared_ptr<Bundle>, std::less<>> bundleByAddress_;
    AssetCache cache_;
};

}  // namespace brightmere
