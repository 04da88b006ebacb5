/*
 * Turns a resource path into a package address, loads the asset and returns it as the requested
 * type. The synchronous and asynchronous routes share the same steps: check that the package is
 * ready, look in the cache, validate the address, load, then store the handle through `Keep`. The
 * cache maps a type and path, or a type and address, to a handle.
 */
#include "framework/assets/res_manager.h"

#include <fmt/format.h>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "framework/assets/package_res_address.h"

namespace brightmere {
namespace {

template <class... Args>
void LogFault(fmt::format_string<Args...> format, Args&&... args) {
    Console::LogError("[ResManager] " + fmt::format(format, std::forward<Args>(args)...));
}

// The type is part of the key, so one path loaded as two types has two entries.
std::string PathKey(const std::type_info& type, std::string_view path) {
    return fmt::format("{}_{}", ShortTypeName(type), path);
}

std::string AddressOf(std::string_view path) {
    return PackageResAddress::FromResourcesPath(path).value_or("");
}

}  // namespace

bool ResManager::EnsurePackageReady() {
    if (AssetSystem::Initialized()) return true;
    LogFault("{} 尚未初始化，须先在 LoadingProcedure 中完成 ResourceManager.InitPackageAsync。",
             AssetSystem::Name);
    return false;
}

SceneObject* ResManager::Instantiate(const std::string& path, SceneObject* parent) {
    const LayoutRef layout = LoadTemplate(path);
    return layout ? &layout->Instantiate(parent) : nullptr;
}

// Both parts must match the load: a picture from `LoadTexture` is stored as a `Sprite` under
// "Textures/". An asset loaded by address has another key and is not reached from here.
void ResManager::Unload(std::string_view path, const std::type_info& type) {
    _handleCache.erase(PathKey(type, path));
}

void ResManager::UnloadAll() {
    // The handles go first, since those still in the cache would keep their assets in use.
    _handleCache.clear();
    AssetSystem::UnloadUnusedAssets();
}

void ResManager::Initialize(bool enableCache) {
    _enableCache = enableCache;
    // Needed when the cache is turned off too: `Cached` does not look at the flag and would go on
    // answering from old entries.
    _handleCache.clear();
}

void ResManager::DiscardCopy(SceneObject& copy, const std::type_info& missing, std::string_view path) {
    LogFault("预制体上缺少组件: {}, path={}", ShortTypeName(missing), path);
    copy.Destroy();
}

std::shared_ptr<Asset> ResManager::Load(AssetType type, std::string_view path) {
    if (!EnsurePackageReady() || path.empty()) return nullptr;
    const std::string key = PathKey(*type.info, path);
    if (const AssetHandle* cached = Cached(key)) return type.take(*cached);

    const std::string address = AddressOf(path);
    if (!AssetSystem::IsLocationValid(address)) {
        LogFault("资源未纳入 {} 或地址无效: {} (path={})", AssetSystem::Name, address, path);
        return nullptr;
    }
    auto asset = Keep(type, key, AssetSystem::DefaultPackage()->LoadAssetSync(address));
    if (!asset) LogFault("加载失败: {}", address);
    return asset;
}

std::shared_ptr<Asset> ResManager::LoadByAddress(AssetType type, std::string_view address) {
    if (!EnsurePackageReady() || address.empty()) return nullptr;
    // The "@" keeps these keys apart from the path keys, which join with "_".
    const std::string key = fmt::format("{}@{}", ShortTypeName(*type.info), address);
    if (const AssetHandle* cached = Cached(key)) return type.take(*cached);

    if (!AssetSystem::IsLocationValid(address)) {
        LogFault("地址无效: {}", address);
        return nullptr;
    }
    return Keep(type, key, AssetSystem::DefaultPackage()->LoadAssetSync(address));
}

void ResManager::LoadAsync(AssetType type, std::string_view path, Callback callback) {
    if (!EnsurePackageReady()) return callback(nullptr);
    if (path.empty()) {
        LogFault("Resource path is null or empty.");
        return callback(nullptr);
    }
    const std::string key = PathKey(*type.info, path);
    // The asset is taken out before the callback runs, so the callback may itself empty the cache.
    if (const AssetHandle* cached = Cached(key)) return callback(type.take(*cached));

    const std::string address = AddressOf(path);
    if (!AssetSystem::IsLocationValid(address)) {
        LogFault("异步加载地址无效: {} (path={})", address, path);
        return callback(nullptr);
    }
    // Two requests for one key before the first has finished both load; the later handle replaces
    // the earlier one.
    StartTask(loads_, FinishLoad(type, key, address, std::move(callback)));
}

// The strings are taken by value because the caller's views may be gone when the load resumes.
Task<> ResManager::FinishLoad(AssetType type, std::string key, std::string address, Callback callback) {
    const AssetHandle handle = co_await AssetSystem::DefaultPackage()->LoadAssetAsync(address);
    const auto asset = Keep(type, key, handle);
    if (!asset) LogFault("异步加载失败: {}", address);
    callback(asset);
}

// The pointer leads into the map and holds only until that entry is erased, so callers use it at
// once.
const AssetHandle* ResManager::Cached(const std::string& key) const {
    const auto found = _handleCache.find(key);
    return found == _handleCache.end() ? nullptr : &found->second;
}

std::shared_ptr<Asset> ResManager::Keep(AssetType type, const std::string& key, const AssetHandle& handle) {
    auto asset = type.take(handle);
    // A failed load or an asset of the wrong type is not stored, so the next request tries again.
    // With the cache off, the asset is still returned.
    if (asset && _enableCache) _handleCache.insert_or_assign(key, handle);
    return asset;
}

}  // namespace brightmere
