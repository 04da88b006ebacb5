// A small room for the instruments to ring in: delay lines that feed one another.
#pragma once

#include "tools/pack/sound/recipe.h"
#include "tools/pack/sound/stereo.h"

namespace brightmere::pack {

/// Mixes the echo into `sound`, which grows by the time that the echo takes to die away.
void AddReverb(Stereo& sound, const Room& room);

}  // namespace brightmere::pack
