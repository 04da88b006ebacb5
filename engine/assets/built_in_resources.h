// What the game needs before its package is up: a few sprites and layouts, the texts, the fonts and some
// plain files, all below "BuiltIn" in the resource directory.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_cache.h"

namespace brightmere {

class BuiltInResources final : public AssetSource {
public:
    /// Those of the running engine. Throws as `Verify` does.
    static BuiltInResources& Current();
    /// Forgets what was loaded; the engine calls it when it ends.
    static void Unload();
    /// Throws an `AssetError` with one line for the user when any of them is missing. Needs no engine.
    static void Verify(const std::filesystem::path& resourceDir);

    explicit BuiltInResources(const std::filesystem::path& resourceDir);

    /// Of the sprites and layouts.
    bool Contains(std::string_view address) const { return bundle_->Contains(address); }
    std::shared_ptr<Asset> Require(std::string_view address) override;
    /// Null when there is no such asset, or it is of another kind; throws when it is damaged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view address) {
        return Contains(address) ? std::dynamic_pointer_cast<T>(Require(address)) : nullptr;
    }

    /// A plain file, by a path such as "Pages/privacy.html". Absent when it is missing or not inside.
    std::optional<std::filesystem::path> FindFile(const std::filesystem::path& relative) const;
    std::optional<std::string> ReadFile(const std::filesystem::path& relative) const;
    /// The main font, then those that it falls back on.
    std::vector<std::filesystem::path> FontFiles() const;

private:
    std::filesystem::path folder_;
    AssetBundleRef bundle_;
    AssetCache cache_;
};

}  // namespace brightmere
