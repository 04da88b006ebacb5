/*
 * Picks the material for an effect's image, binds it and, on request, restarts its animation.
 * Enabling the component and an explicit sync take the same path: find the image, settle the
 * template, choose between the template, a ring's copy and a private copy, then bind. Shared
 * materials restart through the once-a-frame record, a private one directly. The template has to
 * be settled before anything is bound, since it may come from the image itself.
 */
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

void GemBlockFXSharedTimeDriver::EnsureTargetImage() {
    // A target that is already set is kept.
    if (!targetImage) targetImage = GetObject().GetComponentInChildren<Image>(Search::IncludeInactive);
}

// The image's own material is remembered, or the copy bound in its place would pass for the template.
MaterialRef GemBlockFXSharedTimeDriver::ResolveTemplateMaterial() {
    if (sharedMaterial) return sharedMaterial;
    const MaterialRef own = GraphicMaterialBinding::GetSerializedMaterial(targetImage.Get());
    // If the image has no effect material, nothing is remembered and the next application looks
    // again.
    if (GraphicMaterialBinding::IsUsableEffectMaterial(own)) sharedMaterial = own;
    return sharedMaterial;
}

void GemBlockFXSharedTimeDriver::EnsureInstanceMaterial(const Material& materialTemplate) {
    // Made on first need and then reused, so enabling the effect again costs no new copy.
    if (!_instanceMaterial) _instanceMaterial = materialTemplate.Copy();
}

void GemBlockFXSharedTimeDriver::ApplyMaterialAndSync(bool syncPhase) {
    EnsureTargetImage();
    const MaterialRef original = ResolveTemplateMaterial();
    // Nothing to drive, so the image keeps what it has.
    if (!original || !targetImage) return;
    // The ring index starts at -1, so a driver that was not prepared for a ring falls through to
    // its private copy.
    if (useSharedMaterial || (useRingSharedMaterial && _ringIndex >= 0)) {
        const MaterialRef material =
            useSharedMaterial ? original : GemBlockFXRingMaterialPool::GetOrCreate(_ringIndex, original);
        GraphicMaterialBinding::BindSharedMaterial(*targetImage, material);
        // Several drivers may reach the same material in one frame, and only the first restarts
        // it.
        if (syncPhase) GemBlockFXTimeSync::SyncPhase(*material);
        return;
    }
    EnsureInstanceMaterial(*original);
    GraphicMaterialBinding::BindSharedMaterial(*targetImage, _instanceMaterial);
    // This copy belongs to one driver, so no record of the frame is needed.
    if (syncPhase) GemBlockFXPhaseUtil::ResetPhase(*_instanceMaterial);
}

}  // namespace brightmere
