// Gives an effect's image its material, and starts the animation when the effect is shown. The material is
// the template itself, the copy of a celebration ring, or a copy of the image's own.
#pragma once

#include "engine/draw/material.h"
#include "engine/scene/component.h"

namespace brightmere {

class Image;

class GemBlockFXSharedTimeDriver final : public Component {
public:
    /// Inactive drivers included.
    static void SyncAllBelow(const SceneObject& effect);

    /// Takes effect when the material is next applied.
    void PrepareForRing(int ringIndex) { _ringIndex = ringIndex; }
    void SyncPhaseNow() { ApplyMaterialAndSync(true); }

    void BindFields(Fields& fields) override;
    void OnCreate() override { EnsureTargetImage(); }
    void OnEnable() override { ApplyMaterialAndSync(resetPhaseOnEnable); }

    bool useSharedMaterial = true;
    /// Counts only without `useSharedMaterial`.
    bool useRingSharedMaterial = false;
    /// The template; the image's own material when absent.
    MaterialRef sharedMaterial;
    bool resetPhaseOnEnable = true;

private:
    void ApplyMaterialAndSync(bool syncPhase);
    void EnsureTargetImage();
    /// Null when the image has no effect to drive.
    MaterialRef ResolveTemplateMaterial();
    void EnsureInstanceMaterial(const Material& materialTemplate);

    Handle<Image> targetImage;
    MaterialRef _instanceMaterial;
    int _ringIndex = -1;
};

}  // namespace brightmere
