/*
 * Keeps time in place of sound: starting a clip notes its name and returns a voice that works out
 * its position from the host's clock whenever it is asked, so it needs no updates.
 */
#include "engine/audio/silent_audio_device.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/runtime/host.h"

namespace brightmere {
namespace {

class SilentVoice final : public Voice {
public:
    SilentVoice(const Host& host, double length, bool loop)
        : host_(host), length_(length), loop_(loop), runningSince_(host.RealTime()) {}

    void SetPaused(bool paused) override {
        // Banks the time so far before the start mark moves. Paused at 2 s and resumed 5 s later,
        // a voice goes on from 2; resuming it twice adds nothing.
        playedBefore_ = Played();
        runningSince_ = paused ? std::nullopt : std::optional(host_.RealTime());
    }
    void SetVolume(float /*volume*/) override {}
    bool HasEnded() const override { return !loop_ && Played() >= length_; }
    float Time() const override {
        return static_cast<float>(loop_ ? std::fmod(Played(), length_) : std::min(Played(), length_));
    }

private:
    double Played() const { return playedBefore_ + (runningSince_ ? host_.RealTime() - *runningSince_ : 0); }

    const Host& host_;
    double length_;
    bool loop_;
    double playedBefore_ = 0;
    std::optional<double> runningSince_;
};

}  // namespace

std::unique_ptr<Voice> SilentAudioDevice::Play(AudioClipRef clip, bool loop, float /*volume*/) {
    if (played_.size() == MaxRemembered) played_.pop_front();
    played_.push_back(clip->Name());
    return std::make_unique<SilentVoice>(host_, clip->Length(), loop);
}

}  // namespace brightmere
