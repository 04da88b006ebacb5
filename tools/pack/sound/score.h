// The notation in which recipes write their notes. A score is words separated by spaces:
//
//   F#5:1.5     a pitch and its length in beats; without a length, the last one given holds
//   D4+F#4+A4   a chord
//   -           a rest
//   pp p mp mf f   how hard the notes that follow are struck (f until one is given)
//   |           a bar line, for the reader only
#pragma once

#include <string>
#include <vector>

namespace brightmere::pack {

struct Note {
    double startBeat = 0;
    double beats = 0;
    double frequencyHz = 0;
    /// From 0 to 1.
    double strength = 1;
};

struct Score {
    std::vector<Note> notes;
    /// Counts closing rests too.
    double beats = 0;
};

/// Throws a PackError that quotes a word it cannot read.
Score ParseScore(const std::string& text);

}  // namespace brightmere::pack
