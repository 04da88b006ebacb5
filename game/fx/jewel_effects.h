// The pools of the effects that are hung on jewels.
#pragma once

#include <optional>

#include "framework/core/object_pool.h"

namespace brightmere {

struct BoardAssets;

/// An effect is taken as a child of `jewel`, and starts from its beginning. The answer is null for a kind
/// that has no template.
class JewelEffects final : public Object {
public:
    JewelEffects(const BoardAssets& assets, SceneObject& poolRoot);

    SceneObject* GetJewelFX(SceneObject& jewel, float scale) { return Take(jewelFXPool, jewel, scale); }
    SceneObject* GetJewelCompleteFX(SceneObject& jewel, float scale) {
        return Take(jewelCompleteFXPool, jewel, scale);
    }
    SceneObject* GetBrightmereCompleteFX(SceneObject& jewel, float scale) {
        return Take(brightmereCompleteFXPool, jewel, scale);
    }
    SceneObject* AttachJewelBlockTrail(SceneObject& jewel, float scale);
    SceneObject* AttachJewelBoardHintIdle(SceneObject& jewel, float scale);

    void ReturnJewelFX(SceneObject& effect) { jewelFXPool->RecycleObject(effect); }
    void ReturnJewelCompleteFX(SceneObject& effect) { jewelCompleteFXPool->RecycleObject(effect); }
    void ReturnBrightmereCompleteFX(SceneObject& effect) { brightmereCompleteFXPool->RecycleObject(effect); }
    void ReturnJewelBlockTrail(SceneObject& effect) { jewelBlockTrailPool->RecycleObject(effect); }
    void ReturnJewelBoardHintIdle(SceneObject& effect) { jewelBoardHintIdlePool->RecycleObject(effect); }

private:
    using Pool = std::optional<ObjectPool<SceneObject>>;

    static SceneObject* Take(Pool& pool, SceneObject& jewel, float scale);

    Pool jewelFXPool;
    Pool jewelCompleteFXPool;
    Pool brightmereCompleteFXPool;
    Pool jewelBlockTrailPool;
    Pool jewelBoardHintIdlePool;
};

}  // namespace brightmere
