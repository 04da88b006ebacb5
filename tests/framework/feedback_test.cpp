/*
 * Checks sounds, vibration and button feedback by what reaches the host's devices. SoundTest gets
 * the asset package ready and drives the AudioManager, while RunFrames and RunSeconds move time
 * on. Played() is the history of clips the device was given, and Playing() is the state of the
 * sources at this moment. ButtonFeedbackTest builds on it, because a tap on its button runs
 * listeners, changes the scale and plays a sound.
 */
#include "engine/assets/asset_system.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/runtime/screen.h"
#include "engine/ui/image.h"
#include "framework/assets/resource_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/res_path.h"
#include "framework/audio/vibrate_utils.h"
#include "framework/data/status_module.h"
#include "framework/ui/button_touch_effect.h"
#include "tests/support/await.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

namespace Sound = ResPath::Audio;

class SoundTest : public EngineTest {
public:
    SoundTest() {
        AssetSystem::Initialize();
        // Awaited here so that a test body can play a clip in its first statement.
        Await(*this, ResourceManager::Instance().InitPackageAsync());
    }

    const std::deque<std::string>& Played() const { return host.audio->Played(); }

    /// A name for each source, the music's first; empty for one that is silent.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        audio.GetObject().ForEachComponent<AudioSource>(Search::ActiveOnly, [&](const AudioSource& source) {
            names.push_back(source.IsPlaying() ? source.Clip()->Name() : "");
        });
        return names;
    }

    AudioManager& audio = AudioManager::Instance();
    // Must stay below audio: members are initialised in the order of their declaration, and this
    // one reads audio.
    AudioSource& music = *audio.GetObject().GetComponent<AudioSource>();
};

TEST_F(SoundTest, AnEffectReachesTheDeviceAsItsSwitchAndItsModeAllow) {
    // Broom is asked for while sound is off and is dropped, not kept for later: it is missing from
    // Played() at the end.
    StatusModule::SetSoundState(false);
    audio.PlayAudio(Sound::Broom);
    StatusModule::SetSoundState(true);
    audio.PlayAudio("absent");
    // The last argument is a delay in seconds. Click is asked for after Amazing but is due first,
    // so it is played first.
    audio.PlayAudio(Sound::Amazing, false, 0.1f);
    audio.PlayAudio(Sound::Click, false, 0.01f);
    for (int frame = 0; frame < 2; ++frame) {
        // With true, equal requests within a frame merge into one: four calls over two frames
        // reach the device twice. They wait for the frame to run, as Click still comes ahead of
        // them.
        audio.PlayAudio(Sound::JewelUp, true);
        audio.PlayAudio(Sound::JewelUp, true);
        RunFrames();
    }
    RunSeconds(0.1);
    EXPECT_THAT(Played(), ElementsAre(Sound::Click, Sound::JewelUp, Sound::JewelUp, Sound::Amazing));
}

TEST_F(SoundTest, ANinthEffectReplacesTheOneClosestToItsEnd) {
    // Fills all eight effect sources, with the shorter Click in the sixth.
    for (int i = 0; i < 8; ++i) audio.PlayAudio(i == 5 ? Sound::Click : Sound::Amazing);
    audio.PlayAudio(Sound::Broom);
    // Stops a single source: of the seven playing Amazing, six remain. Broom has taken the place
    // of Click, and the ninth source is the music's.
    audio.StopAudio(Sound::Amazing);
    EXPECT_THAT(Playing(), AllOf(SizeIs(9), Contains(Sound::Amazing).Times(6), Contains(Sound::Broom)));
}

TEST_F(SoundTest, MusicChosenWhileOffFadesInLaterAndChoosingItAgainOnlyFades) {
    StatusModule::SetMusicState(false);
    // The choice is remembered while music is off, so the call without a name below can start this
    // track.
    audio.PlayBGM();
    RunFrames();
    EXPECT_THAT(Played(), IsEmpty());

    StatusModule::SetMusicState(true);
    audio.PlayBackgroundMusic();
    RunSeconds(1);
    EXPECT_THAT(music.Volume(), AllOf(Gt(0), Lt(0.5)));
    audio.FadeBackgroundMusic(0.1f);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(music.Volume(), 0.1f);
    // The track is already playing, so just its volume moves to 0.8. A restart would put a second
    // entry in Played().
    audio.PlayBGM(0.8f);
    RunSeconds(5.1);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
    EXPECT_THAT(Played(), ElementsAre(Sound::BGM));
}

TEST_F(SoundTest, OnlyTheTrackThatPlaysToItsEndCompletes) {
    std::string completed;
    audio.PlayBackgroundMusic(Sound::Broom, 1, false, [&] { completed += "first"; });
    // Replaces the first track before it ends, so the first callback must never run.
    audio.PlayBackgroundMusic(Sound::Amazing, 1, false, [&] { completed += "second"; });
    ASSERT_TRUE(RunUntil([&] { return !completed.empty(); }));
    EXPECT_EQ(completed, "second");
    // Completion comes after the length of the second clip, not earlier through the change of
    // track.
    EXPECT_NEAR(host.RealTime(), music.Clip()->Length(), 0.2);
}

TEST_F(SoundTest, APauseSilencesAllAndOnlyMusicThatIsOnComesBack) {
    audio.PlayBGM();
    RunFrames();
    for (const bool musicOn : {true, false}) {
        audio.PlayLoopSound(Sound::Broom);
        engine->SetInBackground(true);
        EXPECT_THAT(Playing(), Each(""));
        // Switched while in the background, so the decision to resume has to be made on return.
        // The looping effect stays silent in both rounds.
        StatusModule::SetMusicState(musicOn);
        engine->SetInBackground(false);
        EXPECT_THAT(Playing(), ElementsAre(musicOn ? Sound::BGM : "", "", "", "", ""));
    }
}

TEST_F(SoundTest, VibrationIsClampedAndObeysItsSwitch) {
    std::vector<HapticType> felt;
    Haptics::Played().Subscribe([&](HapticType type) { felt.push_back(type); });
    // Levels outside the range go to its ends: -1 gives Selection and 9 gives HeavyImpact.
    for (const int level : {-1, 4, 9}) VibrateUtils::Vibrate(level);
    EXPECT_FALSE(VibrateUtils::PlayMoveHapticSequence(3, 0));
    StatusModule::SetVibrateState(false);
    VibrateUtils::Vibrate(1);
    EXPECT_THAT(felt, ElementsAre(HapticType::Selection, HapticType::LightImpact, HapticType::HeavyImpact));
}

class ButtonFeedbackTest : public SoundTest {
public:
    ButtonFeedbackTest() {
        // An unusual scale to begin with. The tests expect 0.96, about 1.1 and then 1, so the
        // effect works towards fixed scales.
        object.SetLocalScale(0.2f);
        object.AddComponent<Image>().SetRaycastTarget(true);
        effect = object.AddComponent<ButtonTouchEffect>();
        effect->AddListener([this] { ++clicks; });
    }

    void Click() { Tap(Screen::Size() / 2); }

    // Created after the SoundTest constructor has finished, so the package is ready by then.
    SceneObject& object = SceneObject::Create("Button", &MakeCanvas());
    Handle<ButtonTouchEffect> effect;
    int clicks = 0;
};

TEST_F(ButtonFeedbackTest, ShrinksPopsAndSettles) {
    engine->GetInput().FingerDown(0, Screen::Size() / 2);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0.96f);
    engine->GetInput().FingerUp(0);
    RunSeconds(0.13);
    // The tolerance is needed because this moment lies near the peak of the pop, not exactly on
    // it.
    EXPECT_NEAR(object.LocalScale().x, 1.1f, 0.02f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
}

TEST_F(ButtonFeedbackTest, RapidTapsCountOnceEvenWithTheListenerReplaced) {
    // The true replaces the listener from the constructor; with both attached, one tap would give
    // 11.
    effect->AddListener([this] { clicks += 10; }, true);
    Click();
    // Listeners run some time after the tap, not within it. The second tap, 0.3 s later, still
    // falls into the wait and is ignored.
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.3);
    Click();
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 10);
    EXPECT_THAT(Played(), ElementsAre(Sound::Click));
}

TEST_F(ButtonFeedbackTest, ComesBackAfterBeingHiddenButNotAfterBeingSwitchedOff) {
    Click();
    // Hiding ends the wait between taps, so the tap right after showing counts as well. The one
    // after SetEnable(false) does not, which leaves two.
    object.SetActive(false);
    object.SetActive(true);
    Click();
    effect->SetEnable(false, true);
    RunSeconds(1);
    Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(object.LocalScale().x, 1);
}

}  // namespace
}  // namespace brightmere::testing
