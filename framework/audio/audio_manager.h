// Plays one music track and up to eight effects, as far as the player's switches allow.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/audio/res_path.h"
#include "framework/core/mono_singleton.h"

namespace brightmere {

class AudioClip;
class AudioSource;

/// A sound that cannot be loaded is logged and not played.
class AudioManager final : public MonoSingleton<AudioManager> {
public:
    /// Runs when a track that does not loop has ended.
    using Completion = std::function<void()>;

    static constexpr size_t MaxEffectAudioNum = 8;

    void PlayBGM(float volume = 1);
    /// Chooses a track and, with music on, fades it in. For the chosen one it only fades the volume.
    void PlayBackgroundMusic(std::string_view name, float volume, bool loop, Completion completion = {});
    /// Starts a track whatever the switch says: at once, or with `delay` fading in from the frame's end.
    void PlayBackgroundMusic(std::string_view name, bool delay, float volume, bool loop,
                             Completion completion);
    /// Fades the chosen track in again; for when the music has been switched on.
    void PlayBackgroundMusic();
    void UpdateVolume(float volume);
    /// Quicker than `UpdateVolume`, and only while the music plays.
    void FadeBackgroundMusic(float volume);
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();

    /// With `once`, a name plays at most once a frame.
    void PlayAudio(std::string_view name, bool once = false, float delaySeconds = 0);
    /// When all sources are busy, it takes the one that is closest to its end.
    void PlayAudioEffect(std::string_view name, bool loop = false, float delaySeconds = 0);
    void PlayLoopSound(std::string_view name) { PlayAudioEffect(name, true); }
    /// Stops one effect of that name.
    void StopAudio(std::string_view name);
    void StopAudioEffect();

    void OnApplicationPause(bool paused) override;

private:
    struct Track {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        bool loop = true;
        Completion completion;
    };

    void OnInit() override;
    AudioSource& CreateSource(bool loop);
    AudioSource& FindIdleSource();
    AudioSource* FindInPlaySource(std::string_view name) const;
    std::shared_ptr<AudioClip> GetAudioClip(std::string_view name);
    void StartTrack(const Track& track);
    Task<> FadeInAtEndOfFrame(Track track);
    void FadeVolume(float volume, float seconds);
    Task<> AllowAgainNextFrame(std::string name);

    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> AudioDic;
    std::vector<Handle<AudioSource>> m_EffectAudioSourceList;
    std::set<std::string> m_AudioOnceList;
    Handle<AudioSource> m_BackgroundAudioSource;
    std::string m_CurSelectBackgroundName;
    TaskHandle CompleteRoutine;
    TaskHandle pendingStart_;
    Tween fade_;
};

}  // namespace brightmere
