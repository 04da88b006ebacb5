/*
 * Turns each sound recipe below "Audios" into a WAV clip. The instruments are read once, before
 * the recipes, since every recipe refers to them by name.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/pack/files.h"
#include "tools/pack/sound/recipe.h"
#include "tools/pack/sound/synthesiser.h"
#include "tools/pack/sound/wav.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Hands the JSON in `file` to `use`, and puts the file's name on whatever goes wrong.
template <typename Use>
auto FromFile(const fs::path& file, Use use) {
    // Read outside the try, so an error from ReadFile passes on unchanged.
    const std::string text = ReadFile(file);
    try {
        return use(json::parse(text));
    } catch (const std::exception& error) {
        throw PackError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

std::vector<BuiltAsset> BuildSounds(const fs::path& gameRes) {
    const fs::path folder = gameRes / "Audios";
    const fs::path instrumentsFile = folder / "instruments.json";
    const Instruments instruments = FromFile(instrumentsFile, ReadInstruments);
    const auto render = [&](const json& source) {
        return EncodeWav(Synthesise(ReadRecipe(source, instruments)));
    };

    std::vector<BuiltAsset> clips;
    for (const fs::path& file : FilesBelow(folder, ".json")) {
        // The instruments file lies among the recipes and has to be skipped. The address is the
        // bare file name, so two recipes of one name clash and are refused later by
        // RefuseDuplicateAddresses.
        if (file != instrumentsFile) clips.push_back({file.stem().string(), FromFile(file, render)});
    }
    return clips;
}

}  // namespace brightmere::pack
