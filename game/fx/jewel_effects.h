// The pools of the effects that are hung on jewels.
#pragma once

#include <array>
#include <optional>

#include "framework/core/object_pool.h"

namespace brightmere {

struct BoardAssets;

enum class JewelEffect { Selection, Complete, ColorComplete, Trail, Hint };

class JewelEffects final : public Object {
public:
    JewelEffects(const BoardAssets& assets, SceneObject& poolRoot);

    /// The effect starts from its beginning, as a child of `jewel`. Null when that kind has no template.
    SceneObject* Attach(JewelEffect kind, SceneObject& jewel, float scale);
    void Return(JewelEffect kind, SceneObject& effect);

private:
    std::optional<ObjectPool<SceneObject>>& PoolOf(JewelEffect kind) {
        return pools_[static_cast<int>(kind)];
    }

    std::array<std::optional<ObjectPool<SceneObject>>, 5> pools_;
};

}  // namespace brightmere
