/*
 * Keeps a pool for each kind of jewel effect and hands effects out as scaled children of a jewel.
 * The constructor fills a pool only for a kind that has a template, and an empty pool is what
 * later makes the answer null. Trails and hints take an extra step on the way out, which starts
 * them afresh, and another on the way back, which clears them. An effect has to be returned to the
 * pool of its own kind.
 */
#include "game/fx/jewel_effects.h"

#include "engine/scene/layout.h"
#include "game/board/board_assets.h"
#include "game/fx/jewel_block_trail_fx.h"
#include "game/fx/jewel_board_hint_idle_fx.h"

namespace brightmere {
namespace {

// How many of each kind are requested when the pools are set up.
constexpr int WarmSelectionEffects = 100;
constexpr int WarmMoveEffects = 12;
constexpr int WarmHints = 4;

void ClearJewelBlockTrailForRecycle(SceneObject& trail) {
    // The component is added if the template lacks it, so recycling does not depend on how the
    // layout was made.
    trail.GetOrAddComponent<JewelBlockTrailFx>().ClearForRecycle();
}

void ClearJewelBoardHintIdleForRecycle(SceneObject& hint) {
    hint.GetOrAddComponent<JewelBoardHintIdleFx>().ClearForRecycle();
}

}  // namespace

JewelEffects::JewelEffects(const BoardAssets& assets, SceneObject& poolRoot) {
    const auto create = [&](Pool& pool, const LayoutRef& layout, int warmCount,
                            ObjectPool<SceneObject>::Action onRecycle = {}) {
        // Without a layout the optional stays empty. The `Return` methods do not test for that, as
        // there can be no effect of such a kind to give back.
        if (layout)
            pool.emplace(poolRoot, layout->Root(), true).Init(warmCount, {}, {}, std::move(onRecycle));
    };
    // The first three kinds need no clearing, so they pass no recycle action.
    create(jewelFXPool, assets.jewelFXTemplate, WarmSelectionEffects);
    create(jewelCompleteFXPool, assets.jewelCompleteFXTemplate, WarmMoveEffects);
    create(brightmereCompleteFXPool, assets.brightmereCompleteFXTemplate, WarmMoveEffects);
    create(jewelBlockTrailPool, assets.jewelBlockTrailFXTemplate, WarmMoveEffects,
           ClearJewelBlockTrailForRecycle);
    create(jewelBoardHintIdlePool, assets.jewelBoardHintIdleFXTemplate, WarmHints,
           ClearJewelBoardHintIdleForRecycle);
}

SceneObject* JewelEffects::Take(Pool& pool, SceneObject& jewel, float scale) {
    // Callers have to expect null here, and the two `Attach` methods test for it before they
    // prepare the effect.
    if (!pool) return nullptr;
    SceneObject& effect = pool->UseObject(&jewel);
    effect.SetLocalScale(scale);
    return &effect;
}

SceneObject* JewelEffects::AttachJewelBlockTrail(SceneObject& jewel, float scale) {
    SceneObject* trail = Take(jewelBlockTrailPool, jewel, scale);
    // Runs after `Take`, once the trail hangs on the jewel, so that clearing it also drops
    // whatever the move to the new parent may have left.
    if (trail) trail->GetOrAddComponent<JewelBlockTrailFx>().PrepareForMove(scale);
    return trail;
}

SceneObject* JewelEffects::AttachJewelBoardHintIdle(SceneObject& jewel, float scale) {
    SceneObject* hint = Take(jewelBoardHintIdlePool, jewel, scale);
    if (hint) hint->GetOrAddComponent<JewelBoardHintIdleFx>().PrepareForJewel(scale);
    return hint;
}

}  // namespace brightmere
