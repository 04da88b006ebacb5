/*
 * Checks sound from the clip to the device: which files a clip accepts, how a source keeps time,
 * and what reaches the output. The source tests advance time with `RunSeconds`, while the
 * recording test waits in real time. The last two tests choose SDL's driver through the
 * environment before they open a device.
 */
#include <cstdlib>
#include <thread>

#include "engine/assets/format/binary.h"
#include "engine/assets/format/byte_stream.h"
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

/// A WAV file whose every byte of sound is `level`.
std::string Wav(float seconds, char level = 0, uint32_t sampleRate = AudioClip::SampleRate) {
    BinaryWriter chunks;
    chunks.Bytes("WAVEfmt ");
    // The format chunk: 16 bytes long, PCM with 2 channels, the rate, the bytes per second, then 4
    // bytes per frame and 16 bits per sample.
    for (const uint32_t word : {16U, 0x20001U, sampleRate, sampleRate * 4, 0x100004U}) chunks.U32(word);
    chunks.Bytes("data");
    // Counted at the clip's own rate, so another `sampleRate` changes only the header.
    chunks.Text(std::string(static_cast<size_t>(seconds * AudioClip::SampleRate) * 4, level));
    BinaryWriter file;
    file.Bytes("RIFF");
    file.Text(chunks.Written());
    return file.Take();
}

class AudioTest : public EngineTest {
public:
    AudioTest() { source.SetClip(std::make_shared<AudioClip>("chime", Wav(1))); }

    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
};

TEST(AudioClip, RefusesWhatTheDeviceCouldNotPlay) {
    // Cut short, without sound, at another rate, and not a WAV at all.
    for (const std::string& wav : {Wav(1).substr(0, 1000), Wav(0), Wav(1, 0, 48000), std::string("OggS")}) {
        EXPECT_THAT([&] { AudioClip("chime", wav); }, ThrowsMessage<AssetError>(StartsWith("chime: ")));
    }
}

TEST_F(AudioTest, ASourcePausesGoesOnAndEndsUnlessItLoops) {
    source.Play();
    RunSeconds(0.5);
    source.Pause();
    RunSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    RunSeconds(0.25);
    // 0.5 + 0.25, as the 2 paused seconds do not count. After 0.3 more the clip of 1 second is
    // over, and `UnPause` must not revive it.
    EXPECT_NEAR(source.PlaybackTime(), 0.75, 1e-4);
    RunSeconds(0.3);
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    TweenVolume(source, 0.25f, 2);
    RunSeconds(2.5);
    // Two whole rounds of the clip are behind it: 2.5 - 2 = 0.5.
    EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-4);
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
}

TEST_F(AudioTest, ADelayedSourceIsBusyMeanwhileAndCanBeCalledOff) {
    source.PlayDelayed(0.5f);
    RunSeconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(host.audio->Played(), IsEmpty());
    // Passes the 0.5 seconds, so the sound starts. The second delay is stopped before it runs out,
    // which leaves a single chime.
    RunSeconds(0.2);

    source.PlayDelayed(0.5f);
    source.Stop();
    RunSeconds(1);
    EXPECT_THAT(host.audio->Played(), ElementsAre("chime"));
}

TEST_F(AudioTest, ASoundReachesTheDeviceAtItsVolume) {
    const auto recording = dataDir.Path() / "output.raw";
    // SDL's disk driver writes the output to a file instead of playing it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        const auto device = OpenAudioDevice(host);
        const auto clip = std::make_shared<AudioClip>("hum", Wav(0.1f, 0x20));
        const auto muted = device->Play(clip, true, 0);
        const auto voice = device->Play(clip, false, 0.5f);
        for (int i = 0; i < 1000 && !voice->HasEnded(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        EXPECT_TRUE(voice->HasEnded());
        EXPECT_FALSE(muted->HasEnded());
    }
    // At half volume a sample of 0x2020 becomes 0x1010, so both its bytes are 0x10, for a tenth of
    // a second. The muted voice adds nothing. The block above has closed the device before its
    // file is read.
    EXPECT_EQ(std::ranges::count(FileStream(recording).ReadToEnd(), 0x10), AudioClip::BytesPerSecond / 10);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    const auto device = OpenAudioDevice(host);
    const auto voice = device->Play(source.Clip(), false, 1);
    EXPECT_EQ(CountLogged("no sound device"), 1);
    EXPECT_FALSE(voice->HasEnded());
    RunSeconds(1.1);
    EXPECT_TRUE(voice->HasEnded());
}

}  // namespace
}  // namespace brightmere::testing
