// Plays a recipe: every note is a sum of dying sine waves, and the mix is given its room and its level.
#pragma once

#include "tools/pack/sound/recipe.h"
#include "tools/pack/sound/stereo.h"

namespace brightmere::pack {

/// Throws a PackError when the recipe makes no sound.
Stereo Synthesise(const Recipe& recipe);

}  // namespace brightmere::pack
