#include "game/fx/jewel_effects.h"

#include "engine/scene/layout.h"
#include "game/board/board_assets.h"
#include "game/fx/jewel_block_trail_fx.h"
#include "game/fx/jewel_board_hint_idle_fx.h"

namespace brightmere {

JewelEffects::JewelEffects(const BoardAssets& assets, SceneObject& poolRoot) {
    const auto createPool = [&](JewelEffect kind, const LayoutRef& layout, int warmCount) {
        if (layout) PoolOf(kind).emplace(poolRoot, layout->Root(), true).Init(warmCount);
    };
    createPool(JewelEffect::Selection, assets.jewelFXTemplate, 100);
    createPool(JewelEffect::Complete, assets.jewelCompleteFXTemplate, 12);
    createPool(JewelEffect::ColorComplete, assets.brightmereCompleteFXTemplate, 12);
    createPool(JewelEffect::Trail, assets.jewelBlockTrailFXTemplate, 12);
    createPool(JewelEffect::Hint, assets.jewelBoardHintIdleFXTemplate, 4);
}

SceneObject* JewelEffects::Attach(JewelEffect kind, SceneObject& jewel, float scale) {
    if (!PoolOf(kind)) return nullptr;
    SceneObject& effect = PoolOf(kind)->UseObject(&jewel);
    switch (kind) {
        case JewelEffect::Trail: effect.GetOrAddComponent<JewelBlockTrailFx>().PrepareForMove(scale); break;
        case JewelEffect::Hint:
            effect.GetOrAddComponent<JewelBoardHintIdleFx>().PrepareForJewel(scale);
            break;
        default: effect.SetLocalScale(scale);
    }
    return &effect;
}

void JewelEffects::Return(JewelEffect kind, SceneObject& effect) {
    if (kind == JewelEffect::Trail) effect.GetComponent<JewelBlockTrailFx>()->ClearForRecycle();
    if (kind == JewelEffect::Hint) effect.GetComponent<JewelBoardHintIdleFx>()->ClearForRecycle();
    PoolOf(kind)->RecycleObject(&effect);
}

}  // namespace brightmere
