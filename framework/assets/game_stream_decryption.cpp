/*
 * Opens package files for the asset system, turning the stored bytes back into plain ones as they
 * are read. Bundles and raw files go through `BundleStream`; only the fallback reads with a plain
 * `FileStream`.
 */
#include "framework/assets/game_stream_decryption.h"

#include "engine/tasks/threads.h"
#include "framework/assets/bundle_stream.h"

namespace brightmere {
namespace {

// The bundle owns its stream, so bytes are decoded as it reads, not all up front.
AssetBundleRef OpenBundle(const PackageFile& file) {
    return std::make_shared<AssetBundle>(file.loadPath.string(),
                                         std::make_unique<BundleStream>(file.loadPath), file.crc,
                                         GameStreamDecryption::GetManagedReadBufferSize());
}

}  // namespace

AssetBundleRef GameStreamDecryption::LoadAssetBundle(const PackageFile& file) {
    return OpenBundle(file);
}

Task<AssetBundleRef> GameStreamDecryption::LoadAssetBundleAsync(PackageFile file) {
    // The file record is moved into the job, which may run after the caller's copy is gone.
    return RunOnPool<AssetBundleRef>([file = std::move(file)] { return OpenBundle(file); });
}

AssetBundleRef GameStreamDecryption::LoadAssetBundleFallback(const PackageFile& file) {
    return AssetBundle::FromMemory(file.loadPath.string(), FileStream(file.loadPath).ReadToEnd());
}

std::vector<uint8_t> GameStreamDecryption::ReadFileData(const PackageFile& file) {
    const std::string bytes = ReadFileText(file);
    return {bytes.begin(), bytes.end()};
}

std::string GameStreamDecryption::ReadFileText(const PackageFile& file) {
    return BundleStream(file.loadPath).ReadToEnd();
}

}  // namespace brightmere
