// The machine's sound output, through SDL's mixer.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace brightmere {

class MixerAudioDevice final : public AudioDevice {
public:
    /// Throws `std::runtime_error` with the reason when there is no output. At most one exists at a time.
    MixerAudioDevice();
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    std::unique_ptr<Voice> Play(AudioClipRef clip, bool loop, float volume) override;

private:
    class ChannelVoice;

    int TakeChannel();

    /// A voice keeps its channel after its sound has ended, so that it never steers another's.
    std::vector<bool> channelTaken_;
};

}  // namespace brightmere
