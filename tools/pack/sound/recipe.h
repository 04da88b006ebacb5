// What a file in GameRes/Audios/ says about one clip: which instruments play which notes, in what room,
// and how loud. The fields are named as in the files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/pack/sound/score.h"

namespace brightmere::pack {

/// One sine wave of an instrument's tone.
struct Partial {
    /// Its frequency as a multiple of the note's.
    double ratio = 1;
    double level = 1;
    double halfLifeSeconds = 1;
};

struct Instrument {
    double attackSeconds = 0;
    /// How long a note goes on fading after its written length.
    double releaseSeconds = 0;
    std::vector<Partial> partials;
};

using Instruments = std::map<std::string, Instrument>;

struct Track {
    Instrument instrument;
    double gainDb = 0;
    /// Where the first and the last note sit, from -1 (left) to 1 (right); the others travel between.
    double pan = 0;
    double panTo = 0;
    Score score;
};

struct Room {
    /// The time in which the echo falls by 60 dB.
    double seconds = 0;
    /// The level of the echo beside the direct sound's.
    double wet = 0;
};

struct Recipe {
    double beatsPerMinute = 0;
    /// The RMS level, below full scale, to which the clip's loudest moment is brought.
    double loudnessDb = 0;
    /// The clip lasts exactly as long as its tracks, and what rings past its end is heard at its start.
    bool loop = false;
    Room room;
    std::vector<Track> tracks;

    double SecondsOf(double beats) const { return beats * 60 / beatsPerMinute; }
};

/// Both throw a PackError or a JSON exception that says what is wrong, but not in which file.
Instruments ReadInstruments(const nlohmann::json& source);
Recipe ReadRecipe(const nlohmann::json& source, const Instruments& instruments);

}  // namespace brightmere::pack
