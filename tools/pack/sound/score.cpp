/*
 * Turns a line of notation into notes with a start, a length, a frequency and a strength.
 * ParseScore makes one pass over the words, carrying the length and the dynamic forward.
 * FrequencyOf relies on the regular expression having checked the shape of each pitch first.
 */
#include "tools/pack/sound/score.h"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "tools/pack/stages.h"

namespace brightmere::pack {

namespace {

constexpr double ConcertAHz = 440;
constexpr int ConcertAOctave = 4;
constexpr int SemitonesPerOctave = 12;

const std::map<std::string, double> Dynamics{{"pp", 0.3}, {"p", 0.45}, {"mp", 0.6}, {"mf", 0.8}, {"f", 1}};
const std::map<char, int> SemitonesFromA{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                         {'G', -2}, {'A', 0},  {'B', 2}};

// The octave number changes at C, so C to G lie below the A of their own octave. F#5 is one octave
// up and -4 + 1 = -3 semitones: 440 * 2^(1 - 3/12), about 740 Hz.
double FrequencyOf(const std::string& pitch) {
    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const int octaves = pitch.back() - '0' - ConcertAOctave;
    const double semitones = SemitonesFromA.at(pitch[0]) + accidental;
    return ConcertAHz * std::exp2(octaves + semitones / SemitonesPerOctave);
}

}  // namespace

Score ParseScore(const std::string& text) {
    static const std::regex Sounding(R"((-|[A-G][#b]?\d(?:\+[A-G][#b]?\d)*)(?::(\d+(?:\.\d+)?))?)");

    Score score;
    double beats = 1;
    double strength = 1;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (Dynamics.contains(word)) {
            strength = Dynamics.at(word);
            continue;
        }
        std::smatch match;
        if (!std::regex_match(word, match, Sounding)) {
            throw PackError(fmt::format("\"{}\" is not a note, a rest or a dynamic", word));
        }
        // A length given on a rest carries over to later words too.
        if (match[2].matched) beats = std::stod(match[2]);
        std::istringstream chord(match[1]);
        for (std::string pitch; std::getline(chord, pitch, '+') && pitch != "-";) {
            score.notes.push_back({score.beats, beats, FrequencyOf(pitch), strength});
        }
        // Added once per word, so the pitches of a chord share their start, and a rest takes time
        // without adding a note.
        score.beats += beats;
    }
    return score;
}

}  // namespace brightmere::pack
