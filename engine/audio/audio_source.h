// Plays one clip at a time on the host's audio device.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brightmere {

class AudioSource final : public Component {
public:
    const AudioClipRef& Clip() const { return clip_; }
    /// Another clip stops the one that plays.
    void SetClip(AudioClipRef clip);
    bool Loop() const { return loop_; }
    /// Counts from the next start.
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    /// Whether it starts by itself whenever it is enabled.
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    /// From the beginning; nothing happens without a clip.
    void Play();
    /// After that much unscaled time. The source counts as playing meanwhile, and a pause calls it off.
    void PlayDelayed(float seconds);
    void Pause();
    /// Goes on where it was paused; nothing happens otherwise.
    void UnPause();
    void Stop();

    /// False while it is paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is stopped.
    float PlaybackTime() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    float AudibleVolume() const { return mute_ ? 0 : volume_; }
    bool HasLiveVoice() const { return voice_ && !voice_->HasEnded(); }

    AudioClipRef clip_;
    std::unique_ptr<Voice> voice_;
    Tween delayedStart_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    bool playOnEnable_ = false;
};

/// Its target is the source.
Tween TweenVolume(AudioSource& source, float to, float seconds);

}  // namespace brightmere
