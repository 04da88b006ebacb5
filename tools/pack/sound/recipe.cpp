/*
 * Reads instruments and recipes from JSON and refuses values that could not be played.
 * ReadInstruments comes first, as ReadRecipe looks up each track's instrument in its result.
 * Required fields are read with at(), which throws when they are missing, and optional ones with
 * value() and a default.
 */
#include "tools/pack/sound/recipe.h"

#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "tools/pack/sound/stereo.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {

namespace {

using nlohmann::json;

// Beats are summed as floating-point numbers, so lengths such as thirds may not add up exactly.
constexpr double BeatTolerance = 1e-6;

double Positive(const json& source, const char* key) {
    const double value = source.at(key);
    if (value <= 0) throw PackError(fmt::format("\"{}\" must be above 0", key));
    return value;
}

// The instrument is copied into the track, so a recipe does not depend on `instruments`
// afterwards. Without "panTo" the track stays where "pan" puts it. The score's lines are joined
// with spaces, so a line break separates like a blank.
Track ReadTrack(const json& source, const Instruments& instruments) {
    const std::string name = source.at("instrument");
    if (!instruments.contains(name)) throw PackError(fmt::format("there is no instrument \"{}\"", name));
    const std::vector<std::string> lines = source.at("score");
    const double pan = source.value("pan", 0.0);
    return {.instrument = instruments.at(name),
            .gainDb = source.value("gainDb", 0.0),
            .pan = pan,
            .panTo = source.value("panTo", pan),
            .score = ParseScore(fmt::format("{}", fmt::join(lines, " ")))};
}

/// A slip in one bar would put a track out of step for the rest of the piece.
void CheckTracksEndTogether(const std::vector<Track>& tracks) {
    // Needs at least one track, which ReadRecipe has made sure of.
    const double firstBeats = tracks.front().score.beats;
    for (const Track& track : tracks) {
        if (std::abs(track.score.beats - firstBeats) > BeatTolerance) {
            throw PackError(fmt::format("the tracks of a loop must end together, not after {} and {} beats",
                                        firstBeats, track.score.beats));
        }
    }
}

}  // namespace

Instruments ReadInstruments(const json& source) {
    Instruments instruments;
    for (const auto& [name, entry] : source.items()) {
        Instrument& instrument = instruments[name];
        instrument.attackSeconds = Positive(entry, "attackSeconds");
        instrument.releaseSeconds = Positive(entry, "releaseSeconds");
        for (const json& partial : entry.at("partials")) {
            // In the order of Partial's fields, as they are filled by position.
            instrument.partials.push_back({Positive(partial, "ratio"), Positive(partial, "level"),
                                           Positive(partial, "halfLifeSeconds")});
        }
    }
    return instruments;
}

Recipe ReadRecipe(const json& source, const Instruments& instruments) {
    const json& room = source.at("room");
    // The tempo must be above 0 because SecondsOf divides by it: 8 beats at 120 a minute are 8 *
    // 60 / 120 = 4 seconds.
    Recipe recipe{.beatsPerMinute = Positive(source, "beatsPerMinute"),
                  .loudnessDb = source.at("loudnessDb"),
                  .loop = source.value("loop", false),
                  .room = {Positive(room, "seconds"), room.at("wet")}};
    for (const json& track : source.at("tracks")) recipe.tracks.push_back(ReadTrack(track, instruments));
    if (recipe.tracks.empty()) throw PackError("there are no tracks");
    for (const Track& track : recipe.tracks) {
        // Measured in frames rather than beats, so a track too short to give a single frame counts
        // as empty too.
        if (FramesIn(recipe.SecondsOf(track.score.beats)) == 0) throw PackError("a track is empty");
    }
    if (recipe.loop) CheckTracksEndTogether(recipe.tracks);
    return recipe;
}

}  // namespace brightmere::pack
