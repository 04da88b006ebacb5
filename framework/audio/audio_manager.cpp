/*
 * Drives one music source and a pool of effect sources, with clips cached by name in AudioDic. A
 * music request records the chosen name, then loads the clip and starts it at once or through
 * FadeInAtEndOfFrame; both ways end in StartTrack. Three things outlive a call and must be stopped
 * before a new track takes over: the pending start, the completion timer and the volume tween.
 * Effects go from PlayAudio to PlayAudioEffect, which takes a source from FindIdleSource. The
 * switches in StatusModule are read when a sound is requested or resumed.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/audio/audio_source.h"
#include "engine/tasks/waits.h"
#include "framework/assets/res_manager.h"
#include "framework/data/status_module.h"

namespace brightmere {

namespace {

constexpr size_t InitialEffectSources = 4;
constexpr float SlowFadeSeconds = 5;
constexpr float QuickFadeSeconds = 2;
constexpr float NegligibleDelaySeconds = 0.01f;

// An idle source counts as zero, and its clip is not touched, since a source that has not played
// yet may have none.
float GetClipRemain(const Handle<AudioSource>& source) {
    return source->IsPlaying() ? source->Clip()->Length() - source->PlaybackTime() : 0;
}

Task<> CompleteAfter(float seconds, AudioManager::Completion completion) {
    co_await WaitSeconds(seconds);
    if (completion) completion();
}

}  // namespace

void AudioManager::OnInit() {
    m_BackgroundAudioSource = CreateSource(true);
    m_EffectAudioSourceList.reserve(MaxEffectAudioNum);
    while (m_EffectAudioSourceList.size() < InitialEffectSources)
        m_EffectAudioSourceList.emplace_back(CreateSource(false));
}

void AudioManager::OnApplicationPause(bool paused) {
    // Only the music comes back after a pause. Effects were stopped, not paused, so they stay
    // silent.
    if (!paused) return ResumeBackgroundMusic();
    PauseBackgroundMusic();
    StopAudioEffect();
}

AudioSource& AudioManager::CreateSource(bool loop) {
    auto& source = GetObject().AddComponent<AudioSource>();
    source.SetLoop(loop);
    return source;
}

AudioClipRef AudioManager::GetAudioClip(std::string_view name) {
    if (const auto cached = AudioDic.find(name); cached != AudioDic.end()) return cached->second;
    AudioClipRef clip = ResManager::Instance().LoadAudioClip(std::string(name));
    // Stored under the clip's own name, so a later request hits the cache when it uses that same
    // name. A failed load is not stored and is tried again next time.
    if (clip) AudioDic.emplace(clip->Name(), clip);
    return clip;
}

void AudioManager::PlayBGM(float volume) {
    PlayBackgroundMusic(ResPath::Audio::BGM, volume, true);
}

void AudioManager::PlayBackgroundMusic(std::string_view name, float volume, bool loop,
                                       Completion completion) {
    if (name.empty() || name == m_CurSelectBackgroundName) return UpdateVolume(volume);
    StopBackgroundMusic();
    // Recorded even with music switched off, so that the overload without arguments can start this
    // track once it is switched on.
    m_CurSelectBackgroundName = name;
    if (StatusModule::MusicState()) PlayBackgroundMusic(name, true, volume, loop, std::move(completion));
}

void AudioManager::PlayBackgroundMusic(std::string_view name, bool delay, float volume, bool loop,
                                       Completion completion) {
    Track track{GetAudioClip(name), volume, loop, std::move(completion)};
    // Returns before anything is stopped, so a clip that fails to load leaves an earlier pending
    // start and completion timer in place.
    if (!track.clip) return;
    // Without these two stops, the completion of the replaced track could still run, or an earlier
    // delayed start could replace this track at the frame's end.
    CompleteRoutine.Stop();
    pendingStart_.Stop();
    if (delay) {
        pendingStart_ = StartRoutine(FadeInAtEndOfFrame(std::move(track)));
    } else {
        StartTrack(track);
    }
}

void AudioManager::PlayBackgroundMusic() {
    if (m_CurSelectBackgroundName.empty() || !StatusModule::MusicState()) return;
    PlayBackgroundMusic(m_CurSelectBackgroundName, true, 1, true, {});
}

Task<> AudioManager::FadeInAtEndOfFrame(Track track) {
    co_await EndOfFrame();
    // The track starts silent and the wanted volume is kept aside. With 0.8 it starts at 0 and
    // reaches 0.8 after five seconds. The fade must follow StartTrack, which kills any running
    // fade.
    const float volume = std::exchange(track.volume, 0);
    StartTrack(track);
    UpdateVolume(volume);
}

void AudioManager::StartTrack(const Track& track) {
    AudioSource& music = *m_BackgroundAudioSource;
    fade_.Kill();
    music.SetClip(track.clip);
    music.SetVolume(track.volume);
    music.SetLoop(track.loop);
    if (!music.IsPlaying()) music.Play();
    // The completion is timed by the clip's length, and a looping track never runs it.
    if (!track.loop) CompleteRoutine = StartRoutine(CompleteAfter(track.clip->Length(), track.completion));
}

void AudioManager::FadeVolume(float volume, float seconds) {
    // Only one tween may drive the volume; two would pull it towards different targets.
    fade_.Kill();
    fade_ = TweenVolume(*m_BackgroundAudioSource, volume, seconds);
}

void AudioManager::UpdateVolume(float volume) {
    FadeVolume(volume, SlowFadeSeconds);
}

void AudioManager::FadeBackgroundMusic(float volume) {
    if (m_BackgroundAudioSource->IsPlaying()) FadeVolume(volume, QuickFadeSeconds);
}

void AudioManager::StopBackgroundMusic() {
    if (m_BackgroundAudioSource->IsPlaying()) m_BackgroundAudioSource->Stop();
}

void AudioManager::PauseBackgroundMusic() {
    if (m_BackgroundAudioSource->IsPlaying()) m_BackgroundAudioSource->Pause();
}

void AudioManager::ResumeBackgroundMusic() {
    if (!StatusModule::MusicState()) return;
    m_BackgroundAudioSource->SetMute(false);
    m_BackgroundAudioSource->UnPause();
}

void AudioManager::PlayAudio(std::string_view name, bool once, float delaySeconds) {
    if (once) {
        // The insertion fails for a name already played this way in the frame, so three such calls
        // give one sound. Calls without `once` neither check nor fill the set.
        if (!m_AudioOnceList.emplace(name).second) return;
        StartRoutine(AllowAgainNextFrame(std::string(name)));
    }
    PlayAudioEffect(name, false, delaySeconds);
}

Task<> AudioManager::AllowAgainNextFrame(std::string name) {
    co_await EndOfFrame();
    m_AudioOnceList.erase(name);
}

void AudioManager::PlayAudioEffect(std::string_view name, bool loop, float delaySeconds) {
    if (name.empty() || !StatusModule::SoundState()) return;
    AudioClipRef clip = GetAudioClip(name);
    if (!clip) return;
    AudioSource& source = FindIdleSource();
    // Set on each use, because a pooled source still carries the loop flag of its last sound.
    source.SetLoop(loop);
    source.SetClip(std::move(clip));
    if (delaySeconds > NegligibleDelaySeconds) {
        source.PlayDelayed(delaySeconds);
    } else {
        source.Play();
    }
}

// Tries an idle source, then a new one while there are fewer than eight, then cuts off a busy one.
// With 0.4, 1.2 and 0.1 seconds left among the busy sources, the one with 0.1 is stopped and
// reused.
AudioSource& AudioManager::FindIdleSource() {
    for (const Handle<AudioSource>& source : std::views::reverse(m_EffectAudioSourceList)) {
        if (!source->IsPlaying()) return *source;
    }
    if (m_EffectAudioSourceList.size() < MaxEffectAudioNum)
        return *m_EffectAudioSourceList.emplace_back(CreateSource(false));
    AudioSource& nearestToEnd = **std::ranges::min_element(m_EffectAudioSourceList, {}, GetClipRemain);
    nearestToEnd.Stop();
    return nearestToEnd;
}

AudioSource* AudioManager::FindInPlaySource(std::string_view name) const {
    for (const Handle<AudioSource>& source : m_EffectAudioSourceList) {
        // Playing is tested first, so the clip of a source that has never been used is not
        // dereferenced.
        if (source->IsPlaying() && source->Clip()->Name() == name) return source.Get();
    }
    return nullptr;
}

void AudioManager::StopAudio(std::string_view name) {
    if (AudioSource* source = FindInPlaySource(name)) source->Stop();
}

void AudioManager::StopAudioEffect() {
    for (const Handle<AudioSource>& source : m_EffectAudioSourceList) source->Stop();
}

}  // namespace brightmere
