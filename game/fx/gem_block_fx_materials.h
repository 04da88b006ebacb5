// How effect materials are shared and restarted. An effect runs from the game time in its material's
// offsets, so all the images that share a material are in step, and cost no work a frame.
#pragma once

#include <map>
#include <set>

#include "engine/draw/material.h"
#include "game/statics_for_tests.h"

namespace brightmere {

class Image;

class GemBlockFXPhaseUtil {
public:
    static constexpr std::string_view SweepOffsetId = "_SweepOffset";
    static constexpr std::string_view BreathOffsetId = "_BreathOffset";
    static constexpr std::string_view RunOffsetId = "_RunOffset";

    /// Starts the material's animations over.
    static void ResetPhase(Material& material);
};

class GemBlockFXTimeSync {
public:
    /// Starts a shared material over, once a frame however many of its images ask.
    static void SyncPhase(Material& material);

private:
    friend void testing::ResetGemBlockFxTimeSync();

    static inline int s_lastFrame = -1;
    static inline std::set<int> s_syncedMaterialIds;
};

/// One copy of a material for each ring of the whole-board celebration, which makes the wave.
class GemBlockFXRingMaterialPool {
public:
    /// The copies of any other template are dropped.
    static MaterialRef GetOrCreate(int ringIndex, const MaterialRef& materialTemplate);
    static void BeginSession() { ReleaseSession(); }
    static void ReleaseSession();

private:
    static inline MaterialRef s_template;
    static inline std::map<int, MaterialRef> s_ringMaterials;
};

class GraphicMaterialBinding {
public:
    static MaterialRef GetSerializedMaterial(const Image* image);
    static void BindSharedMaterial(Image& image, const MaterialRef& material);
    static bool IsUsableEffectMaterial(const MaterialRef& material);
};

}  // namespace brightmere
