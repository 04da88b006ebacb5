// The circumstances of a soak run, drawn at random: who the player is, and how the services behave.
#pragma once

#include <filesystem>

#include "engine/platform/preference_file.h"
#include "tests/soak/dice.h"

namespace brightmere::testing {

/// Most often a player who is about to meet something new: a guide, a booster, the end of the levels.
PreferenceMap RandomProfile(Dice& dice);

/// Writes the services' scenario and remote values for the next run.
void WriteRandomServices(Dice& dice, const std::filesystem::path& dataDir);

/// Writes the player's experiment groups for the next run.
void WriteRandomExperiments(Dice& dice, const std::filesystem::path& dataDir);

}  // namespace brightmere::testing
