// How a package reads files that are not stored in the clear.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/format/asset_bundle.h"
#include "engine/tasks/task.h"

namespace brightmere {

struct PackageFile {
    std::filesystem::path loadPath;
    /// Of the plain bytes, as the manifest has it.
    uint32_t crc = 0;
};

/// Each operation throws an `AssetError` that names the file. A bundle owns the stream under it.
class BundleDecryption {
public:
    virtual ~BundleDecryption() = default;

    virtual AssetBundleRef LoadAssetBundle(const PackageFile& file) = 0;
    virtual Task<AssetBundleRef> LoadAssetBundleAsync(PackageFile file) = 0;
    /// Tried when one of the two above has failed.
    virtual AssetBundleRef LoadAssetBundleFallback(const PackageFile& file) = 0;
    virtual std::vector<uint8_t> ReadFileData(const PackageFile& file) = 0;
    virtual std::string ReadFileText(const PackageFile& file) = 0;
};

struct EncryptResult {
    bool encrypted = false;
    std::vector<uint8_t> data;
};

/// The other direction, for whatever builds a package.
class BundleEncryption {
public:
    virtual ~BundleEncryption() = default;

    virtual EncryptResult Encrypt(const PackageFile& file) = 0;
};

}  // namespace brightmere
