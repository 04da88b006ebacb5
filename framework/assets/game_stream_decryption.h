// The hooks through which the asset system reads the game's obfuscated package.
#pragma once

#include "engine/assets/bundle_decryption.h"

namespace brightmere {

class GameStreamDecryption final : public BundleDecryption {
public:
    static constexpr size_t GetManagedReadBufferSize() { return 1024; }

    AssetBundleRef LoadAssetBundle(const PackageFile& file) override;
    Task<AssetBundleRef> LoadAssetBundleAsync(PackageFile file) override;
    /// Takes the bytes as they are stored, so it opens a bundle that was never obfuscated.
    AssetBundleRef LoadAssetBundleFallback(const PackageFile& file) override;
    std::vector<uint8_t> ReadFileData(const PackageFile& file) override;
    std::string ReadFileText(const PackageFile& file) override;
};

/// Does nothing: the packer obfuscates bundles itself.
class GameStreamEncryption final : public BundleEncryption {
public:
    EncryptResult Encrypt(const PackageFile& /*file*/) override { return {}; }
};

}  // namespace brightmere
