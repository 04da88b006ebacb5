// What a script may arrange between the engine's start and the game's. Both throw a `DriveError`.
#pragma once

#include <filesystem>

namespace brightmere::drive {

/// `file` is a JSON object: whole numbers become ints, fractions floats and strings texts.
void StorePreferences(const std::filesystem::path& file);

/// Hides the package's levels behind "level-1.json", "level-2.json", ... of `directory`.
void ReplaceLevels(const std::filesystem::path& directory);

}  // namespace brightmere::drive
