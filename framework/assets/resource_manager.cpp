/*
 * Brings up one asset package and serves loads from it as coroutines. InitPackageAsync must
 * complete first, because loads reach the package through ReadyPackage, which throws until then.
 * Typed loads and preloads meet in LoadShared, which keeps finished handles in AssetHandleDict and
 * the addresses under way in _assetLoadingList; text and raw files go to the package directly and
 * leave no entry. A coroutine here can resume after the manager is gone, so those that use members
 * after a wait test a handle to it first.
 */
#include "framework/assets/resource_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/tasks/waits.h"
#include "framework/assets/game_stream_decryption.h"

namespace brightmere {
namespace {

constexpr float PackageTimeoutSeconds = 60;
constexpr float UnloadIntervalSeconds = 300;
constexpr int UnloadLoopCount = 10;

}  // namespace

void ResourceManager::OnInit() {
    MonoSingleton::OnInit();
    playMode = PlayMode::Offline;
    cancellationToken_ = lifetime_.get_token();
}

void ResourceManager::OnDestroy() {
    lifetime_.request_stop();
    MonoSingleton::OnDestroy();
}

Task<> ResourceManager::InitPackageAsync() {
    const Handle<ResourceManager> self = this;
    auto setUp = InitPackageInternal(std::string(PackageName), std::make_shared<GameStreamDecryption>());
    AssetPackage* package = co_await setUp;
    // The manager may have been destroyed during the wait, so this test has to come before any
    // member is written.
    if (!self) throw OperationCancelled();
    resPackage_ = package;
    AssetSystem::SetDefaultPackage(*package);
    StartTask(*this, StartAutoReleaseSchedule());
}

Task<AssetPackage*> ResourceManager::InitPackageInternal(std::string name,
                                                         std::shared_ptr<BundleDecryption> decryption) {
    AssetPackage& package = AssetSystem::CreatePackage(name);
    const PackageParameters parameters{.playMode = playMode, .decryption = std::move(decryption)};
    co_await package.InitializeAsync(parameters);
    // The version found here selects the manifest fetched next, so the two requests cannot be
    // swapped or run side by side.
    const std::string version = co_await package.RequestPackageVersionAsync(PackageTimeoutSeconds);
    co_await package.UpdatePackageManifestAsync(version, PackageTimeoutSeconds);
    co_return &package;
}

Task<> ResourceManager::StartAutoReleaseSchedule() {
    const Handle<AssetPackage> package = AssetSystem::GetPackage(PackageName);
    while (true) {
        co_await WaitSeconds(UnloadIntervalSeconds, Clock::Scaled, cancellationToken_);
        package->UnloadUnusedAssets(UnloadLoopCount);
        Console::Log("UnloadUnusedAssets");
    }
}

Task<SceneObject*> ResourceManager::LoadSceneObjectAsync(std::string address, Handle<SceneObject> parent,
                                                         CancellationToken token) {
    const LayoutRef layout = co_await LoadAssetAsync<Layout>(std::move(address), std::move(token));
    co_return layout ? &layout->Instantiate(parent.Get()) : nullptr;
}

Task<> ResourceManager::PreLoadAssetAsync(std::string address, CancellationToken token) {
    co_await LoadShared(std::move(address), std::move(token));
}

Task<> ResourceManager::PreLoadAssetsAsync(std::vector<std::string> addresses, CancellationToken token) {
    // Checked here, as the loads run apart and could not pass an error on.
    std::ranges::for_each(addresses, RequireAddress);
    // Called only for its throw: a missing package is reported to the caller here, not lost inside
    // the separate tasks.
    ReadyPackage();

    const Scope owner;
    std::vector<TaskHandle> loads;
    loads.reserve(addresses.size());
    // For the addresses a, a, b the second a waits for the first and takes its cached handle, so
    // two loads reach the package if they succeed. An empty list returns without waiting a frame.
    for (const std::string& address : addresses)
        loads.push_back(StartTask(owner, PreLoadAssetAsync(address, token)));
    while (std::ranges::any_of(loads, &TaskHandle::IsRunning)) co_await NextFrame();
}

Task<std::string> ResourceManager::LoadTextFileAsync(std::string address, CancellationToken token) {
    const AssetHandle handle = co_await ReadyPackage().LoadAssetAsync(address, std::move(token));
    // Tested before the cast, so that a failed load reports its own reason and not a wrong type.
    if (!handle.Error().empty()) throw AssetError(handle.Error());
    const auto text = handle.AssetObject<TextAsset>();
    if (!text) throw AssetError(fmt::format("{}: is not a text asset", address));
    co_return text->Bytes();
}

Task<std::vector<uint8_t>> ResourceManager::LoadRawFileDataAsync(std::string address) {
    const std::string bytes = co_await LoadTextFileAsync(std::move(address));
    co_return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void ResourceManager::RequireAddress(std::string_view address) {
    if (address.empty()) throw std::invalid_argument("Asset name is invalid.");
}

AssetPackage& ResourceManager::ReadyPackage() const {
    if (!resPackage_) throw AssetError(fmt::format("{}: the package has not been set up", PackageName));
    return *resPackage_;
}

Task<AssetHandle> ResourceManager::LoadShared(std::string address, CancellationToken token) {
    RequireAddress(address);
    // The task is the caller's, and may outlive the manager.
    const Handle<ResourceManager> self = this;
    // The wait comes before the cache lookup because the load it waits for leaves its handle
    // there. If that load was cancelled, the lookup misses and this call loads the asset itself.
    const bool cancelled = co_await TryWaitingLoading(address);
    if (cancelled) co_return AssetHandle();
    if (AssetHandleDict.contains(address)) co_return AssetHandleDict.at(address);

    _assetLoadingList.insert(address);
    // Runs on success, cancellation and any other exception. An address left in the list would
    // keep later callers waiting in TryWaitingLoading.
    const ScopeExit leaveList([&] {
        if (self) _assetLoadingList.erase(address);
    });
    try {
        AssetHandle handle = co_await ReadyPackage().LoadAssetAsync(address, token);
        if (self) AssetHandleDict.emplace(address, handle);
        co_return handle;
    } catch (const OperationCancelled&) {
        // Only cancellation turns into an empty handle; other exceptions, such as the one from
        // ReadyPackage, go on to the caller.
        co_return AssetHandle();
    }
}

Task<bool> ResourceManager::TryWaitingLoading(std::string address) {
    const Handle<ResourceManager> self = this;
    const CancellationToken token = cancellationToken_;
    while (_assetLoadingList.contains(address)) {
        co_await NextFrame();
        // The handle is tested before the loop condition reads the list again, as that list is a
        // member of the manager.
        if (!self || token.stop_requested()) co_return true;
    }
    co_return false;
}

}  // namespace brightmere
