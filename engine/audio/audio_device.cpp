/*
 * Tries the mixer first and falls back on silence. Only a `std::runtime_error` leads to the
 * fallback; other exceptions, such as `std::bad_alloc`, reach the caller.
 */
#include "engine/audio/audio_device.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/base/log.h"

namespace brightmere {

std::unique_ptr<AudioDevice> OpenAudioDevice(const Host& host) try {
    return std::make_unique<MixerAudioDevice>();
} catch (const std::runtime_error& error) {
    Console::LogWarning(fmt::format("There is no sound device, so the game is silent: {}", error.what()));
    return std::make_unique<SilentAudioDevice>(host);
}

}  // namespace brightmere
