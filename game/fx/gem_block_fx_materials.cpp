/*
 * Restarts effect materials and decides which image gets which one. A restart writes the current
 * game time into the offsets that a material has. For shared materials it goes through a record of
 * those already restarted in this frame, and ring copies are kept in a map that is valid for one
 * template at a time.
 */
#include "game/fx/gem_block_fx_materials.h"

#include <utility>

#include "engine/runtime/time.h"
#include "engine/ui/image.h"

namespace brightmere {

void GemBlockFXPhaseUtil::ResetPhase(Material& material) {
    for (std::string_view offset : {SweepOffsetId, BreathOffsetId, RunOffsetId}) {
        if (material.HasFloat(offset)) material.SetFloat(offset, static_cast<float>(Time::GameTime()));
    }
}

void GemBlockFXTimeSync::SyncPhase(Material& material) {
    // The first call in a new frame forgets the materials of the frame before.
    if (std::exchange(s_lastFrame, Time::FrameCount()) != Time::FrameCount()) s_syncedMaterialIds.clear();
    // Only the first insertion of an id succeeds, so later images with the same material leave its
    // offsets alone.
    if (s_syncedMaterialIds.insert(material.InstanceId()).second) GemBlockFXPhaseUtil::ResetPhase(material);
}

MaterialRef GemBlockFXRingMaterialPool::GetOrCreate(int ringIndex, const MaterialRef& materialTemplate) {
    if (!materialTemplate) return nullptr;
    // Release first, then remember: `ReleaseSession` also clears the template.
    if (materialTemplate != s_template) ReleaseSession();
    s_template = materialTemplate;
    MaterialRef& copy = s_ringMaterials[ringIndex];
    if (!copy) copy = materialTemplate->Copy();
    return copy;
}

void GemBlockFXRingMaterialPool::ReleaseSession() {
    s_ringMaterials.clear();
    s_template = nullptr;
}

MaterialRef GraphicMaterialBinding::GetSerializedMaterial(const Image* image) {
    return image ? image->GetMaterial() : nullptr;
}

void GraphicMaterialBinding::BindSharedMaterial(Image& image, const MaterialRef& material) {
    // A null material leaves the image as it is.
    if (material && image.GetMaterial() != material) image.SetMaterial(material);
}

bool GraphicMaterialBinding::IsUsableEffectMaterial(const MaterialRef& material) {
    // An image on the default shader has no effect to run.
    return material && material->GetShader().name != Shader::DefaultName;
}

namespace testing {

void ResetGemBlockFxTimeSync() {
    // With the ids forgotten too, the next `SyncPhase` restarts its material even within the same
    // frame.
    GemBlockFXTimeSync::s_lastFrame = -1;
    GemBlockFXTimeSync::s_syncedMaterialIds.clear();
}

}  // namespace testing

}  // namespace brightmere
