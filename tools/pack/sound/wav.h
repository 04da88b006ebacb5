// Writes finished sound in the WAV format.
#pragma once

#include <string>

#include "tools/pack/sound/stereo.h"

namespace brightmere::pack {

/// The bytes of a 16-bit stereo file. Throws a PackError rather than clip a sample.
std::string EncodeWav(const Stereo& sound);

}  // namespace brightmere::pack
