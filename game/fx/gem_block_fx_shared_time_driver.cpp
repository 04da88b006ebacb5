#include "game/fx/gem_block_fx_shared_time_driver.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/fx/gem_block_fx_materials.h"

namespace brightmere {

void GemBlockFXSharedTimeDriver::SyncAllBelow(const SceneObject& effect) {
    effect.ForEachComponent<GemBlockFXSharedTimeDriver>(Search::IncludeInactive,
                                                        [](auto& driver) { driver.SyncPhaseNow(); });
}

void GemBlockFXSharedTimeDriver::BindFields(Fields& fields) {
    fields("useSharedMaterial", useSharedMaterial);
    fields("useRingSharedMaterial", useRingSharedMaterial);
    fields("sharedMaterial", sharedMaterial);
    fields("targetImage", targetImage);
    fields("resetPhaseOnEnable", resetPhaseOnEnable);
}

// The image's own material is remembered, or the copy bound in its place would pass for the template.
bool GemBlockFXSharedTimeDriver::ResolveTemplateMaterial() {
    if (!targetImage) targetImage = GetObject().GetComponentInChildren<Image>(Search::IncludeInactive);
    if (!targetImage) return false;
    if (!sharedMaterial && GraphicMaterialBinding::IsUsableEffectMaterial(targetImage->GetMaterial())) {
        sharedMaterial = targetImage->GetMaterial();
    }
    return sharedMaterial != nullptr;
}

void GemBlockFXSharedTimeDriver::ApplyMaterialAndSync(bool syncPhase) {
    if (!ResolveTemplateMaterial()) return;
    if (useSharedMaterial || (useRingSharedMaterial && _ringIndex >= 0)) {
        const MaterialRef material =
            useSharedMaterial ? sharedMaterial
                              : GemBlockFXRingMaterialPool::GetOrCreate(_ringIndex, sharedMaterial);
        GraphicMaterialBinding::BindSharedMaterial(*targetImage, material);
        if (syncPhase) GemBlockFXTimeSync::SyncPhase(*material);
        return;
    }
    if (!_instanceMaterial) _instanceMaterial = sharedMaterial->Copy();
    GraphicMaterialBinding::BindSharedMaterial(*targetImage, _instanceMaterial);
    if (syncPhase) GemBlockFXPhaseUtil::ResetPhase(*_instanceMaterial);
}

}  // namespace brightmere
