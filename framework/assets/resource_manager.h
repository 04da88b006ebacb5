// Owns the game's asset package: brings it up during loading, and loads from it without blocking a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_package.h"
#include "engine/scene/layout.h"
#include "framework/core/mono_singleton.h"
#include "framework/json/json_settings_utility.h"

namespace brightmere {

class ResourceManager final : public MonoSingleton<ResourceManager> {
public:
    static constexpr std::string_view PackageName = "GameRes";

    /// Throws an `AssetError` with the reason when the package is missing or damaged.
    Task<> InitPackageAsync();
    /// Null until `InitPackageAsync` has completed.
    AssetPackage* ResPackage() const { return resPackage_.Get(); }
    void SetResPackage(AssetPackage* package) { resPackage_ = package; }
    /// Fires when the manager is destroyed.
    CancellationToken GetCancellationToken() const { return cancellationToken_; }
    void SetCancellationToken(CancellationToken token) { cancellationToken_ = std::move(token); }

    /// These loads are cached for the run, and those of one address share one load. They give null when
    /// they fail or are cancelled, and throw `std::invalid_argument` for an empty address.
    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string address, CancellationToken token = {}) {
        const AssetHandle handle = co_await LoadShared(std::move(address), std::move(token));
        co_return handle.AssetObject<T>();
    }
    Task<SceneObject*> LoadSceneObjectAsync(std::string address, Handle<SceneObject> parent,
                                            CancellationToken token = {});
    /// What `instantiate` makes of the template's `T`; without it, the `T` of a copy under `parent`.
    template <class T>
    Task<T*> LoadObjectAsync(std::string address, Handle<SceneObject> parent, CancellationToken token = {},
                             std::function<T*(T&)> instantiate = {}) {
        const LayoutRef layout = co_await LoadAssetAsync<Layout>(std::move(address), std::move(token));
        T* original = layout ? layout->Root().GetComponent<T>() : nullptr;
        if (!original) co_return nullptr;
        co_return instantiate ? instantiate(*original) : layout->Instantiate(parent.Get()).GetComponent<T>();
    }
    Task<> PreLoadAssetAsync(std::string address, CancellationToken token = {});
    Task<> PreLoadAssetsAsync(std::vector<std::string> addresses, CancellationToken token = {});

    /// These are not cached, and throw an `AssetError` when the address holds no text. A token ends the
    /// wait with `OperationCancelled`.
    Task<std::string> LoadTextFileAsync(std::string address, CancellationToken token = {});
    Task<std::string> LoadRawFileAsync(std::string address) { return LoadTextFileAsync(std::move(address)); }
    Task<std::vector<uint8_t>> LoadRawFileDataAsync(std::string address);

    /// A default `T` when the package has no such address or the text is not a `T`.
    template <class T>
    Task<T> LoadJsonDataAsync(std::string address) {
        RequireAddress(address);
        if (!ReadyPackage().IsLocationValid(address)) co_return T{};
        const std::string text = co_await LoadTextFileAsync(std::move(address));
        co_return JsonSettingsUtility::Deserialize<T>(text);
    }

    void OnInit() override;
    void OnDestroy() override;

private:
    static void RequireAddress(std::string_view address);
    AssetPackage& ReadyPackage() const;
    Task<AssetPackage*> InitPackageInternal(std::string name, std::shared_ptr<BundleDecryption> decryption);
    Task<AssetHandle> LoadShared(std::string address, CancellationToken token);
    /// True when the wait was cancelled.
    Task<bool> TryWaitingLoading(std::string address);
    Task<> StartAutoReleaseSchedule();

    std::map<std::string, AssetHandle> AssetHandleDict;
    PlayMode playMode = PlayMode::Offline;
    Handle<AssetPackage> resPackage_;
    std::set<std::string> _assetLoadingList;
    CancellationSource lifetime_;
    CancellationToken cancellationToken_;
};

}  // namespace brightmere
