// The outcome of a load: the asset, which stays loaded for as long as the handle is held, or the reason
// why there is none.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/asset.h"

namespace brightmere {

class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Asset> asset) : asset_(std::move(asset)) {}
    static AssetHandle Failed(std::string reason) {
        AssetHandle handle;
        handle.error_ = std::move(reason);
        return handle;
    }

    /// Null when the load failed, the handle was released, or the asset is of another kind.
    template <class T = Asset>
    std::shared_ptr<T> AssetObject() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    /// Empty unless the load failed.
    const std::string& Error() const { return error_; }

    void Release() { asset_.reset(); }

private:
    std::shared_ptr<Asset> asset_;
    std::string error_;
};

}  // namespace brightmere
