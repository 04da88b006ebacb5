/*
 * Follows sound from its score to the finished WAV: parsing notes, synthesising a tone, encoding
 * it, and refusing bad recipes. RecipeWith patches one valid recipe, so a test states just what
 * differs, and the instrument is a plain sine whose pitch and loudness can be measured. The last
 * test builds the shipped sounds and examines their samples for clicks, clipping and a seam in the
 * music.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/pack/scratch_game_res.h"
#include "tools/pack/sound/synthesiser.h"
#include "tools/pack/sound/wav.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

using nlohmann::json;
using namespace std::string_literals;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr std::size_t WavHeaderBytes = 44;
constexpr int FullScale = 32767;
// With a half-life of 100 seconds the tone hardly fades within the second that is measured.
constexpr const char* Sine = R"({"sine": {"attackSeconds": 0.01, "releaseSeconds": 0.5,
                                          "partials": [{"ratio": 1, "level": 1, "halfLifeSeconds": 100}]}})";

/// One second of A4, changed by `patch`.
json RecipeWith(const char* patch) {
    json recipe = json::parse(R"({"beatsPerMinute": 60, "loudnessDb": -20, "room": {"seconds": 1, "wet": 0},
                                  "tracks": [{"instrument": "sine", "score": ["A4:1"]}]})");
    // A merge patch removes a key whose value is null and replaces an array as a whole, so a patch
    // with "tracks" leaves nothing of the A4 track.
    recipe.merge_patch(json::parse(patch));
    return recipe;
}

/// Left and right in turn.
std::vector<std::int16_t> SamplesOf(const std::string& wav) {
    std::vector<std::int16_t> samples((wav.size() - WavHeaderBytes) / 2);
    // The bytes are taken in the machine's own order, so this reads the file's little-endian
    // samples on a little-endian machine.
    std::memcpy(samples.data(), wav.data() + WavHeaderBytes, samples.size() * 2);
    return samples;
}

int PeakOf(const std::vector<std::int16_t>& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation happens in int, so even -32768 has a positive counterpart.
    return std::max<int>(-lowest, highest);
}

TEST(Score, ReadsPitchesChordsRestsAndDynamics) {
    // A rest without a length takes the one before it, and the bar line takes no time: 0.5 + 0.5 +
    // 2 + 2 makes 5 beats. Both notes of the chord therefore start at beat 1, and "p" makes them
    // softer than the first note.
    const Score score = ParseScore("A4:0.5 - | p F#5+Bb3:2 -");
    ASSERT_EQ(score.notes.size(), 3u);
    EXPECT_EQ(score.beats, 5);
    EXPECT_NEAR(score.notes[1].frequencyHz, 739.99, 0.01);
    EXPECT_NEAR(score.notes[2].frequencyHz, 233.08, 0.01);
    EXPECT_EQ(score.notes[2].startBeat, 1);
    EXPECT_LT(score.notes[2].strength, score.notes[0].strength);
}

TEST(Synthesiser, PlaysInTuneAtTheLoudnessAskedFor) {
    const Stereo sound = Synthesise(ReadRecipe(RecipeWith("{}"), ReadInstruments(json::parse(Sine))));
    int cycles = 0;
    double energy = 0;
    for (int i = 0; i < SampleRateHz; ++i) {
        // Counts the upward crossings of zero, one for each cycle. Looking one frame ahead needs a
        // sound longer than a second, which the release after the note provides.
        cycles += sound.at(i).left < 0 && sound.at(i + 1).left >= 0;
        energy += sound[i].Power();
    }
    EXPECT_NEAR(cycles, 440, 1);
    // Mean power in decibels: -20 stands for a mean of 0.01.
    EXPECT_NEAR(10 * std::log10(energy / SampleRateHz), -20, 0.2);
}

TEST(Wav, WritesTheStandardHeaderAndLittleEndianSamples) {
    // Size 40 is the 36 header bytes after that field plus 4 of data. 44 AC is 44100 frames a
    // second and 10 B1 02 is 176400 bytes a second, four to a frame. Full scale is 32767 both
    // ways, so -1 becomes 01 80, which is -32767.
    EXPECT_EQ(EncodeWav({{1, -1}}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
              "data\4\0\0\0\xFF\x7F\x01\x80"s);
}

TEST(Sounds, RefusesAFaultyRecipeByFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"room": null})", "room"},
        {R"({"beatsPerMinute": 0})", "beatsPerMinute"},
        {R"({"loudnessDb": 0})", "distort"},
        {R"({"tracks": []})", "no tracks"},
        {R"({"tracks": [{"instrument": "tuba", "score": ["A4"]}]})", "tuba"},
        {R"({"tracks": [{"instrument": "sine", "score": ["H4"]}]})", "H4"},
        {R"({"tracks": [{"instrument": "sine", "score": ["-"]}]})", "silent"},
        {R"({"loop": true, "tracks": [{"instrument": "sine", "score": ["A4:0"]}]})", "empty"},
        {R"({"loop": true, "tracks": [{"instrument": "sine", "score": ["A4:3"]},
                                      {"instrument": "sine", "score": ["A4:2"]}]})",
         "3 and 2 beats"},
    };
    const testing::ScratchGameRes res;
    res.Write("Audios/instruments.json", Sine);
    // The recipe is valid before the patch, so a refusal can come from the patch alone. The file
    // is written over on each turn.
    for (const auto& [patch, fault] : cases) {
        res.Write("Audios/ding.json", RecipeWith(patch).dump());
        EXPECT_THAT([&] { BuildSounds(res.Path()); },
                    ThrowsMessage<PackError>(AllOf(HasSubstr("ding.json"), HasSubstr(fault))));
    }
}

TEST(ShippedSounds, NeitherClickNorClipAndTheMusicLoopsWithoutASeam) {
    std::map<std::string, std::vector<std::int16_t>> clips;
    for (const auto& [address, wav] : BuildSounds(BRIGHTMERE_SOURCE_DIR "/GameRes"))
        clips[address] = SamplesOf(wav);
    ASSERT_EQ(clips.size(), 10u);
    const auto music = clips.at("sfx_BGM_InGame");
    // The music is a loop and need not start or end in silence, so it leaves the map before the
    // effects are checked.
    clips.erase("sfx_BGM_InGame");

    for (const auto& [name, samples] : clips) {
        // A sound that starts or stops away from zero jumps there, which is heard as a click.
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_EQ(samples.back(), 0) << name;
        EXPECT_LT(PeakOf(samples), FullScale / 2) << name;
    }
    constexpr int EffectChannels = 8;
    // Eight taps at their peak at the same moment, on top of the music's peak, still fit into a
    // sample.
    EXPECT_LT(EffectChannels * PeakOf(clips.at("sfx_InGame_TapDown_OneShot")) + PeakOf(music), FullScale);

    ASSERT_GE(music.size(), 2 * FramesIn(60));
    for (const std::size_t channel : {0, 1}) {
        // Left and right alternate, so the previous sample of the same channel is two back. The
        // line through the last two is carried one step on: after 10 and 14 the first sample has
        // to be within 4 of 18.
        const int last = music[music.size() - 2 + channel];
        const int beforeLast = music[music.size() - 4 + channel];
        EXPECT_NEAR(music[channel], last + (last - beforeLast), 4);
    }
}

}  // namespace
}  // namespace brightmere::pack
