/*
 * Readies an effect's trail for a flight and quiets it for the pool, through the trail component
 * looked up once on creation.
 */
#include "game/fx/jewel_block_trail_fx.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/trail.h"

namespace brightmere {

void JewelBlockTrailFx::OnCreate() {
    _trail = GetObject().GetComponentInChildren<Trail>(Search::IncludeInactive);
}

void JewelBlockTrailFx::PrepareForMove(float scale) {
    GetObject().SetPlacement({.sizeDelta = GetObject().SizeDelta(), .scale = Vec2::All(scale)});
    // An effect without a trail is still scaled.
    if (!_trail) return;
    _trail->Clear();
    _trail->SetEmitting(true);
}

void JewelBlockTrailFx::ClearForRecycle() {
    if (!_trail) return;
    // Emission stops before the clearing, so the ribbon is left empty.
    _trail->SetEmitting(false);
    _trail->Clear();
}

}  // namespace brightmere
