/*
 * Finds, opens and reads the assets of one package. The set-up fixes the folder, reads the
 * version, and then fills the address table from a manifest of that same version. A load goes
 * through the cache, and on a miss `Read` takes the overlay's text or else the bundle that lists
 * the address, opening it if need be. The asynchronous load only opens the bundle ahead of time
 * and leaves the rest to the synchronous one. Layouts come back in through `Require` for the
 * assets that they name.
 */
#include "engine/assets/asset_package.h"

#include <cassert>
#include <exception>

#include <fmt/format.h>

#include "engine/assets/asset_system.h"
#include "engine/assets/built_in_resources.h"
#include "engine/assets/format/package_manifest.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/tasks/threads.h"
#include "engine/tasks/waits.h"

namespace brightmere {
namespace {

namespace fs = std::filesystem;

Task<> CancelAfter(float seconds, CancellationSource source) {
    // Not real time, which would also run out while the game is in the background and reads nothing.
    co_await WaitSeconds(seconds, Clock::Unscaled);
    source.request_stop();
}

Task<std::string> ReadInTime(fs::path path, float timeoutSeconds) {
    const CancellationSource timeout;
    const Scope timer;
    StartTask(timer, CancelAfter(timeoutSeconds, timeout));
    // The function has its own copy of the path, so it does not depend on this coroutine's frame.
    std::function<std::string()> read = [path] { return FileStream(path).ReadToEnd(); };
    try {
        co_return co_await RunOnPool(std::move(read), timeout.get_token());
    } catch (const OperationCancelled&) {
        // Only the timer's source is behind the token given to the read, so a cancellation is
        // reported as a timeout.
        throw AssetError(fmt::format("{}: could not be read within {} s", path.string(), timeoutSeconds));
    }
}

}  // namespace

Task<> AssetPackage::InitializeAsync(PackageParameters parameters) {
    assert(parameters.decryption);
    // Also the sign that the package was initialised, which the later steps assert.
    decryption_ = std::move(parameters.decryption);
    folder_ = (parameters.root.empty() ? Application::ResourceDir() : parameters.root) / name_;
    // With an error code, a folder that cannot be examined counts as missing instead of throwing a
    // file system error.
    std::error_code ignored;
    if (!fs::is_directory(folder_, ignored)) {
        throw AssetError(fmt::format("{}: the asset package is missing", folder_.string()));
    }
    // Nothing is awaited here; this statement is what makes the function a coroutine.
    co_return;
}

Task<std::string> AssetPackage::RequestPackageVersionAsync(float timeoutSeconds) {
    assert(decryption_ && "the package has not been initialised");
    const fs::path path = folder_ / PackageManifest::VersionFileName;
    std::string version = co_await ReadInTime(path, timeoutSeconds);
    if (version.empty()) throw AssetError(fmt::format("{}: is empty", path.string()));
    // The bytes are returned untrimmed and must equal the manifest's version exactly, so even a
    // line break at the end of the file would count.
    co_return version;
}

Task<> AssetPackage::UpdatePackageManifestAsync(std::string version, float timeoutSeconds) {
    assert(decryption_ && "the package has not been initialised");
    const fs::path path = folder_ / PackageManifest::FileName;
    const std::string bytes = co_await ReadInTime(path, timeoutSeconds);
    const PackageManifest manifest = PackageManifest::Parse(path.string(), bytes);
    // Checked before the table is cleared, so a manifest of another version leaves the earlier
    // addresses in place.
    if (manifest.version != version) {
        throw AssetError(fmt::format("{}: is not of the version that {} asks for", path.string(),
                                     PackageManifest::VersionFileName));
    }

    bundleByAddress_.clear();
    for (const PackageManifest::Bundle& listed : manifest.bundles) {
        // All addresses of a listed bundle share this one object, so opening it for one of them
        // opens it for the others.
        const auto bundle = std::make_shared<Bundle>();
        bundle->file = {folder_ / listed.fileName, listed.crc};
        for (const std::string& address : listed.addresses) bundleByAddress_.emplace(address, bundle);
    }
}

bool AssetPackage::IsLocationValid(std::string_view address) const {
    return AssetSystem::Overlay().texts.contains(address) || BundleOf(address);
}

AssetHandle AssetPackage::LoadAssetSync(std::string_view address) try {
    return AssetHandle(Load(address));
} catch (const AssetError& error) {
    Console::LogError(fmt::format("[{}] {}", AssetSystem::Name, error.what()));
    return AssetHandle::Failed(error.what());
}

Task<AssetHandle> AssetPackage::LoadAssetAsync(std::string address, CancellationToken token) {
    // Held across the wait, because a manifest update in the meantime drops the table's own
    // references.
    const std::shared_ptr<Bundle> bundle = BundleOf(address);
    if (bundle && !bundle->opened) {
        try {
            AssetBundleRef opened = co_await decryption_->LoadAssetBundleAsync(bundle->file);
            bundle->opened = std::move(opened);
        } catch (const AssetError&) {
            // The load below tries again with the fallback, and reports what is wrong.
            bundle->opened = nullptr;
        }
        // The bundle stays open even if the caller has cancelled, and later loads use it.
        ThrowIfCancelled(token);
    } else {
        // Covers open bundles, overlay texts and unknown addresses. Without this wait they would
        // finish at once, while other loads take time.
        co_await NextFrame(token);
    }
    co_return LoadAssetSync(address);
}

std::shared_ptr<Asset> AssetPackage::Require(std::string_view address) {
    // The package goes first, and a built-in resource only fills in for an address that it lacks.
    // An address that neither has goes on to `Load`, whose error names the package.
    if (!IsLocationValid(address) && BuiltInResources::Current().Contains(address)) {
        return BuiltInResources::Current().Require(address);
    }
    return Load(address);
}

void AssetPackage::UnloadUnusedAssets(int loopCount) {
    for (int round = 0; round < loopCount; ++round) {
        // Say sprite "a" is held only by layout "b". The first round passes "a" while it is still
        // in use and then drops "b", the second drops "a", and the third drops nothing and ends
        // the loop.
        if (cache_.DropUnreferenced() == 0) return;
    }
}

std::shared_ptr<AssetPackage::Bundle> AssetPackage::BundleOf(std::string_view address) const {
    const auto& hides = AssetSystem::Overlay().hides;
    const auto found = bundleByAddress_.find(address);
    // A hidden address looks the same to callers as an unknown one. `hides` may be empty, so it is
    // tested before it is called.
    return found == bundleByAddress_.end() || (hides && hides(address)) ? nullptr : found->second;
}

std::shared_ptr<Asset> AssetPackage::Load(std::string_view address) {
    // Passing this package as the source sends a layout's own requests through `Require` to the
    // same cache, which can then notice a layout that uses itself.
    return cache_.Require(address, [&] { return Read(address); }, *this);
}

PackedAsset AssetPackage::Read(std::string_view address) {
    const auto& texts = AssetSystem::Overlay().texts;
    // Looked up before the bundles, so an overlay text replaces a packed asset of the same
    // address.
    if (const auto text = texts.find(address); text != texts.end()) {
        return {text->first, AssetKind::Text, text->second};
    }
    const std::shared_ptr<Bundle> bundle = BundleOf(address);
    if (!bundle) throw AssetError(fmt::format("{}: is not in the package {}", address, name_));
    if (!bundle->opened) bundle->opened = Open(bundle->file);
    return bundle->opened->Read(address);
}

AssetBundleRef AssetPackage::Open(const PackageFile& file) try {
    return decryption_->LoadAssetBundle(file);
} catch (const AssetError& firstFault) {
    try {
        return decryption_->LoadAssetBundleFallback(file);
    } catch (const AssetError&) {
        // A bare `throw` here would pass on the fallback's error, as that is the one being
        // handled; the first one is reported instead.
        throw AssetError(firstFault.what());
    }
}

}  // namespace brightmere
