// A device without a speaker. Its voices take as long as real ones, by the host's clock.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace brightmere {

class SilentAudioDevice final : public AudioDevice {
public:
    static constexpr size_t MaxRemembered = 1000;

    explicit SilentAudioDevice(const Host& host) : host_(host) {}

    std::unique_ptr<Voice> Play(AudioClipRef clip, bool loop, float volume) override;

    /// The names of the latest clips that were started, oldest first.
    const std::deque<std::string>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    const Host& host_;
    std::deque<std::string> played_;
};

}  // namespace brightmere
