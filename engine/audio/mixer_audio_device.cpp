#include "engine/audio/mixer_audio_device.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/c_ptr.h"

namespace brightmere {
namespace {

/// 12 ms: a tap is heard along with its picture.
constexpr int BufferFrames = 512;

/// The chunk only points at the clip's samples, and the mixer never writes to them.
Mix_Chunk* BorrowSamples(const AudioClip& clip) {
    auto* samples = reinterpret_cast<Uint8*>(const_cast<char*>(clip.Samples().data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(clip.Samples().size()));
    if (!chunk) throw std::bad_alloc();
    return chunk;
}

}  // namespace

class MixerAudioDevice::ChannelVoice final : public Voice {
public:
    ChannelVoice(MixerAudioDevice& device, AudioClipRef clip, bool loop, float volume)
        : device_(device),
          clip_(std::move(clip)),
          chunk_(BorrowSamples(*clip_)),
          channel_(device.TakeChannel()) {
        SetVolume(volume);
        Mix_RegisterEffect(channel_, CountBytes, nullptr, &bytesMixed_);
        Mix_PlayChannel(channel_, chunk_.get(), loop ? -1 : 0);
    }
    ~ChannelVoice() override {
        Mix_HaltChannel(channel_);
        Mix_UnregisterAllEffects(channel_);
        device_.channelTaken_[channel_] = false;
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }
    void SetVolume(float volume) override {
        Mix_Volume(channel_, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
    bool HasEnded() const override { return Mix_Playing(channel_) == 0; }
    float Time() const override {
        if (HasEnded()) return clip_->Length();
        return static_cast<float>(bytesMixed_ % clip_->Samples().size()) / AudioClip::BytesPerSecond;
    }

private:
    /// A channel cannot be asked for its position, so an effect counts what passes, on the mixer's thread.
    static void CountBytes(int /*channel*/, void* /*samples*/, int count, void* total) {
        *static_cast<std::atomic<uint64_t>*>(total) += static_cast<uint64_t>(count);
    }

    MixerAudioDevice& device_;
    AudioClipRef clip_;
    CPtr<Mix_Chunk, Mix_FreeChunk> chunk_;
    int channel_;
    std::atomic<uint64_t> bytesMixed_ = 0;
};

MixerAudioDevice::MixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // No change of format is allowed: SDL converts after mixing, and clips play as they are stored.
    if (Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16LSB, AudioClip::Channels, BufferFrames, nullptr,
                            0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Voice> MixerAudioDevice::Play(AudioClipRef clip, bool loop, float volume) {
    return std::make_unique<ChannelVoice>(*this, std::move(clip), loop, volume);
}

int MixerAudioDevice::TakeChannel() {
    const auto channel = std::find(channelTaken_.begin(), channelTaken_.end(), false) - channelTaken_.begin();
    if (channel == std::ssize(channelTaken_)) {
        channelTaken_.push_back(false);
        Mix_AllocateChannels(static_cast<int>(channelTaken_.size()));
    }
    channelTaken_[channel] = true;
    return static_cast<int>(channel);
}

}  // namespace brightmere
