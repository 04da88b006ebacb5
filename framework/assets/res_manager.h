// Loads assets of the default package at once, by resource paths such as "GameRes/UI/Guide/hand", and keeps
// them. A failure is logged and gives null.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/asset_handle.h"
#include "engine/audio/audio_clip.h"
#include "engine/draw/sprite.h"
#include "engine/scene/layout.h"
#include "framework/core/singleton.h"

namespace brightmere {

class ResManager final : public Singleton<ResManager> {
public:
    /// Whether the asset system has been initialised; logs an error when not.
    static bool EnsurePackageReady();

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(TypeOf<T>(), path));
    }
    template <class T>
    std::shared_ptr<T> LoadByAddress(std::string_view address) {
        return std::static_pointer_cast<T>(LoadByAddress(TypeOf<T>(), address));
    }
    /// `callback` may be empty. It is called at once for a cached asset and for a bad path.
    template <class T>
    void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> callback) {
        LoadAsync(TypeOf<T>(), path, [callback = std::move(callback)](const std::shared_ptr<Asset>& asset) {
            if (callback) callback(std::static_pointer_cast<T>(asset));
        });
    }

    LayoutRef LoadTemplate(const std::string& name) { return Load<Layout>("Prefabs/" + name); }
    SpriteRef LoadSprite(const std::string& name) { return Load<Sprite>("Sprites/" + name); }
    /// A sprite is the engine's only kind of picture.
    SpriteRef LoadTexture(const std::string& name) { return Load<Sprite>("Textures/" + name); }
    AudioClipRef LoadAudioClip(const std::string& name) { return Load<AudioClip>("Audios/" + name); }
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) { return Load<TextAsset>(path); }

    /// A copy of the template that `LoadTemplate` gives.
    SceneObject* Instantiate(const std::string& path, SceneObject* parent);
    /// A copy without a `T` is destroyed again.
    template <class T>
    T* Instantiate(const std::string& path, SceneObject* parent) {
        SceneObject* copy = Instantiate(path, parent);
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !component) DiscardCopy(*copy, typeid(T), path);
        return component;
    }

    void Unload(std::string_view path, const std::type_info& type);
    void UnloadAll();
    /// Empties the cache, and turns it on or off.
    void Initialize(bool enableCache);

private:
    using Callback = std::function<void(const std::shared_ptr<Asset>&)>;

    struct AssetType {
        const std::type_info* info;
        /// The handle's asset when it is of this type.
        std::shared_ptr<Asset> (*take)(const AssetHandle&);
    };

    template <class T>
    static AssetType TypeOf() {
        return {&typeid(T),
                [](const AssetHandle& handle) -> std::shared_ptr<Asset> { return handle.AssetObject<T>(); }};
    }
    static void DiscardCopy(SceneObject& copy, const std::type_info& missing, std::string_view path);

    std::shared_ptr<Asset> Load(AssetType type, std::string_view path);
    std::shared_ptr<Asset> LoadByAddress(AssetType type, std::string_view address);
    void LoadAsync(AssetType type, std::string_view path, Callback callback);
    Task<> FinishLoad(AssetType type, std::string key, std::string address, Callback callback);
    /// A cached asset answers for its key even when it is of another type than the one asked for, which
    /// can happen only to two types of one name.
    const AssetHandle* Cached(const std::string& key) const;
    std::shared_ptr<Asset> Keep(AssetType type, const std::string& key, const AssetHandle& handle);

    /// A handle holds its asset, so this one map is the cache of both.
    std::map<std::string, AssetHandle> _handleCache;
    bool _enableCache = true;
    Scope loads_;
};

}  // namespace brightmere
