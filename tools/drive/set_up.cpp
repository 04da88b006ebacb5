/*
 * Turns files on disk into engine state: a JSON object becomes preferences, and a folder of JSON
 * levels becomes an asset overlay. Both load their text through `ReadText`, and input that fails a
 * check ends in a `DriveError` that names the file or folder.
 */
#include "tools/drive/set_up.h"

#include <fstream>
#include <iterator>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_system.h"
#include "engine/platform/preferences.h"
#include "tools/drive/options.h"

namespace brightmere::drive {
namespace {

constexpr std::string_view LevelAddressSuffix = "_level";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DriveError(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// False for a value that no preference can hold.
bool StorePreference(const std::string& key, const nlohmann::json& value) {
    // 2 is stored as an int and 2.0 as a float. An integer is compared with its own `int` form, so
    // 3000000000, which does not survive the conversion, is refused instead of stored as another
    // number.
    if (value.is_string()) {
        Preferences::SetString(key, value.get<std::string>());
    } else if (value.is_number_float()) {
        Preferences::SetFloat(key, value.get<float>());
    } else if (value.is_number_integer() && value == value.get<int>()) {
        Preferences::SetInt(key, value.get<int>());
    } else {
        return false;
    }
    return true;
}

}  // namespace

void StorePreferences(const std::filesystem::path& file) {
    // Without exceptions, malformed text parses to a discarded value, which is no object either,
    // so one test covers both.
    const auto values = nlohmann::json::parse(ReadText(file), nullptr, false);
    if (!values.is_object()) throw DriveError(fmt::format("{} is not a JSON object", file.string()));
    for (const auto& [key, value] : values.items()) {
        if (!StorePreference(key, value))
            throw DriveError(fmt::format("{}: \"{}\" is not an int, a float or a text", file.string(), key));
    }
    // Reached only once every value has been accepted.
    Preferences::Save();
}

void ReplaceLevels(const std::filesystem::path& directory) {
    if (!std::filesystem::is_directory(directory))
        throw DriveError(fmt::format("{} is not a directory", directory.string()));
    // Every address with the suffix is hidden, whether or not the folder has a replacement.
    // "level-1.json" answers to "level-1_level".
    AssetOverlay overlay{
        .hides = [](std::string_view address) { return address.ends_with(LevelAddressSuffix); }};
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(directory)) {
        if (file.extension() == ".json")
            overlay.texts.emplace(file.stem().string().append(LevelAddressSuffix), ReadText(file));
    }
    AssetSystem::SetOverlay(std::move(overlay));
}

}  // namespace brightmere::drive
