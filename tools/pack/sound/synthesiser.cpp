#include "tools/pack/sound/synthesiser.h"

#include <algorithm>
#include <complex>

#include "tools/pack/sound/reverb.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {

namespace {

using std::numbers::pi;

/// Partials above this are left out: they would only be shrill, or fold back as false notes.
constexpr double HighestPartialHz = 12000;
/// About as long as the ear takes to judge how loud a sound is.
constexpr double LoudnessWindowSeconds = 0.2;
/// An effect ends once it stays below this, because it holds one of few channels for as long as it lasts.
constexpr double InaudibleDb = -62;
constexpr double ClosingFadeSeconds = 0.02;

std::vector<double> Tone(const Instrument& instrument, double frequencyHz, double heldSeconds) {
    std::vector<double> tone(FramesIn(heldSeconds + instrument.releaseSeconds));
    for (const Partial& partial : instrument.partials) {
        const double partialHz = frequencyHz * partial.ratio;
        if (partialHz > HighestPartialHz) continue;
        // One multiplication turns the phase and lowers the level; a sine for every sample is far slower.
        const auto step = std::polar(std::exp2(-1 / (partial.halfLifeSeconds * SampleRateHz)),
                                     2 * pi * partialHz / SampleRateHz);
        std::complex<double> wave = partial.level;
        for (double& sample : tone) {
            sample += wave.imag();
            wave *= step;
        }
    }
    const std::size_t attack = FramesIn(instrument.attackSeconds);
    const std::size_t release = FramesIn(instrument.releaseSeconds);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] *= Fade(i, attack) * Fade(tone.size() - i, release);
    return tone;
}

/// The gains that put a sound at `pan` without changing its power.
StereoFrame Panned(double pan) {
    const double angle = (pan + 1) * pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

void Play(const Track& track, const Recipe& recipe, Stereo& sound) {
    const double gain = GainOf(track.gainDb);
    for (const Note& note : track.score.notes) {
        const double lastStart = track.score.notes.back().startBeat;
        const double progress = lastStart > 0 ? note.startBeat / lastStart : 0;
        const StereoFrame place = Panned(std::lerp(track.pan, track.panTo, progress));
        const auto tone = Tone(track.instrument, note.frequencyHz, recipe.SecondsOf(note.beats));
        const std::size_t start = FramesIn(recipe.SecondsOf(note.startBeat));
        sound.resize(std::max(sound.size(), start + tone.size()));
        for (std::size_t i = 0; i < tone.size(); ++i)
            sound[start + i].Add(place, tone[i] * note.strength * gain);
    }
}

Stereo WrappedRound(const Stereo& sound, std::size_t frames) {
    Stereo loop(frames);
    for (std::size_t i = 0; i < sound.size(); ++i) loop[i % frames].Add(sound[i], 1);
    return loop;
}

double LoudestRms(const Stereo& sound) {
    const std::size_t window = FramesIn(LoudnessWindowSeconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i].Power() - (i >= window ? sound[i - window].Power() : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void SetLoudness(Stereo& sound, double loudnessDb) {
    const double rms = LoudestRms(sound);
    if (rms == 0) throw PackError("the clip is silent");
    const double gain = GainOf(loudnessDb) / rms;
    for (StereoFrame& frame : sound) frame = {frame.left * gain, frame.right * gain};
}

void TrimTail(Stereo& sound) {
    const double inaudible = GainOf(InaudibleDb);
    while (!sound.empty() && std::sqrt(sound.back().Power()) < inaudible) sound.pop_back();
    const std::size_t fade = FramesIn(ClosingFadeSeconds);
    for (std::size_t i = 0; i < std::min(fade, sound.size()); ++i) {
        StereoFrame& frame = sound[sound.size() - 1 - i];
        frame = {frame.left * Fade(i, fade), frame.right * Fade(i, fade)};
    }
}

}  // namespace

Stereo Synthesise(const Recipe& recipe) {
    Stereo sound;
    for (const Track& track : recipe.tracks) Play(track, recipe, sound);
    AddReverb(sound, recipe.room);
    if (recipe.loop)
        sound = WrappedRound(sound, FramesIn(recipe.SecondsOf(recipe.tracks.front().score.beats)));
    SetLoudness(sound, recipe.loudnessDb);
    if (!recipe.loop) TrimTail(sound);
    return sound;
}

}  // namespace brightmere::pack
