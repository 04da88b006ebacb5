/*
 * Drives at most one voice, or one delayed start that will create it. `Stop` clears both along
 * with the pause, and each new start goes through it first.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/runtime/engine.h"
#include "engine/runtime/host.h"

namespace brightmere {

void AudioSource::SetClip(AudioClipRef clip) {
    // Setting the same clip again lets it play on.
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) voice_->SetVolume(AudibleVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) voice_->SetVolume(AudibleVolume());
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || !IsActiveAndEnabled()) return;
    voice_ = Engine::Current().GetHost().Audio().Play(clip_, loop_, AudibleVolume());
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (clip_) delayedStart_ = DelayedCall(*this, seconds, Clock::Unscaled, [this] { Play(); });
}

void AudioSource::Pause() {
    // A delayed start that is called off leaves `paused_` unset, so `UnPause` does not bring it
    // back.
    delayedStart_.Kill();
    if (!HasLiveVoice()) return;
    paused_ = true;
    voice_->SetPaused(true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // `paused_` is set only with a live voice and cleared whenever the voice is dropped, so the
    // voice is not null here.
    voice_->SetPaused(false);
}

void AudioSource::Stop() {
    delayedStart_.Kill();
    // Destroying the voice is what silences it.
    voice_.reset();
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return delayedStart_.IsActive() || (HasLiveVoice() && !paused_);
}

float AudioSource::PlaybackTime() const {
    return HasLiveVoice() ? voice_->Time() : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable_) Play();
}

Tween TweenVolume(AudioSource& source, float to, float seconds) {
    return TweenValue(
        source, [&source] { return source.Volume(); }, [&source](float volume) { source.SetVolume(volume); },
        to, seconds);
}

}  // namespace brightmere
