// Turns a drawing into PNG pictures with rsvg-convert, which unlike SDL's own SVG loader keeps gradients,
// blur and clipping.
#pragma once

#include <filesystem>
#include <span>

#include "tools/pack/art/drawing.h"

namespace brightmere::pack {

/// Fills in the `png` of each picture, from `cacheDir` when this very text was rendered at that size
/// before. Drawings with different names may be rendered at the same time.
void Rasterise(const Drawing& drawing, std::span<BakedSprite::Picture> pictures,
               const std::filesystem::path& cacheDir);

}  // namespace brightmere::pack
