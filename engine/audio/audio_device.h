// What sounds are played on. Game code uses an AudioSource instead.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace brightmere {

class Host;

/// One playing of a clip. Destroying it stops the sound, and it must not outlive its device.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetPaused(bool paused) = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual bool HasEnded() const = 0;
    /// Seconds into the clip.
    virtual float Time() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Never null.
    virtual std::unique_ptr<Voice> Play(AudioClipRef clip, bool loop, float volume) = 0;
};

/// The machine's sound output or, with a warning when there is none, a silent device on the host's clock.
std::unique_ptr<AudioDevice> OpenAudioDevice(const Host& host);

}  // namespace brightmere
