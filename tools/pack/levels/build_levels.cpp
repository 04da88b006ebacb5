/*
 * Turns level texts into JSON assets in two passes. The normal set is built first and its pictures
 * are kept, since each level of the second set is read against the normal picture of the same
 * number. For either set `SourcesByNumber` checks the names and orders the files, and `LevelFile`
 * writes the finished and the starting board with colour ids in place of keys.
 */
#include <map>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/pack/files.h"
#include "tools/pack/levels/level_source.h"
#include "tools/pack/levels/scramble.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Stands in a board's rows where the picture has no cell.
constexpr int NoCellId = -1;

struct Palette {
    struct Color {
        int id = 0;
        std::string hex;
    };
    // The keys of `colors` in palette order, in the form that `ReadLevelSource` takes.
    std::string keys;
    std::map<char, Color> colors;
};

Palette ReadPalette(const fs::path& path) try {
    Palette palette;
    for (const Json& color : Json::parse(ReadFile(path))) {
        const char key = color.at("key").get<std::string>()[0];
        palette.keys += key;
        palette.colors[key] = {color.at("id").get<int>(), color.at("hex").get<std::string>()};
    }
    return palette;
} catch (const Json::exception& error) {
    throw PackError(fmt::format("{}: {}", path.string(), error.what()));
}

std::map<int, fs::path> SourcesByNumber(const fs::path& folder) {
    // No leading zero and at most six digits, so a number has one spelling and `stoi` cannot
    // overflow.
    const std::regex pattern("level-([1-9][0-9]{0,5})");
    // Ordered by number: level 2 comes before level 10, which the sorted paths would put first.
    std::map<int, fs::path> sources;
    for (const fs::path& path : FilesBelow(folder, ".txt")) {
        const std::string name = path.stem().string();
        std::smatch match;
        // Subfolders are searched too, so a name can turn up twice; `emplace` then refuses the
        // second.
        if (!std::regex_match(name, match, pattern) || !sources.emplace(std::stoi(match[1]), path).second) {
            throw PackError(
                fmt::format("{}: must be named level-N.txt, with an N of its own", path.string()));
        }
    }
    return sources;
}

Json BoardJson(const KeyGrid& grid, const Palette& palette) {
    Json rows = Json::array();
    for (int cell = 0; cell < grid.Size(); ++cell) {
        const char key = grid.keys[cell];
        // With a width of 5, cell 7 goes to row 1 as its third entry. Indexing just past the end
        // adds a null row, which the first `push_back` turns into an array.
        rows[cell / grid.width].push_back(key == NoCell ? NoCellId : palette.colors.at(key).id);
    }
    return rows;
}

std::string LevelFile(int number, const fs::path& path, const LevelSource& source, const Palette& palette) {
    const KeyGrid& picture = source.picture;
    // A start given in the source wins over scrambling.
    const KeyGrid start = source.start ? *source.start : Scramble(picture, source.scramble);
    if (start == picture) throw PackError(fmt::format("{}: every row starts solved", path.string()));

    Json colors = Json::array();
    for (const auto& [key, count] : picture.Counts()) {
        const Palette::Color& color = palette.colors.at(key);
        colors.push_back({{"id", color.id}, {"hex", color.hex}, {"count", count}});
    }
    const Json level = {
        {"id", number},
        {"difficulty", source.difficulty},
        {"grid", {{"width", picture.width}, {"height", picture.Height()}}},
        {"colors", colors},
        {"completeBoard", BoardJson(picture, palette)},
        {"initialBoard", BoardJson(start, palette)},
    };
    return level.dump();
}

}  // namespace

std::vector<BuiltAsset> BuildLevels(const fs::path& gameRes) {
    const Palette palette = ReadPalette(gameRes / "palette.json");
    std::vector<BuiltAsset> assets;

    std::vector<KeyGrid> normalPictures;
    for (const auto& [number, path] : SourcesByNumber(gameRes / "Levels/Normal")) {
        // The game counts levels up to the first gap, and would never reach those beyond it.
        if (const auto next = std::ssize(normalPictures) + 1; number != next) {
            // With levels 1, 2 and 4, level 4 meets a `next` of 3 and stops the build.
            throw PackError(fmt::format("{}: level {} is missing before it", path.string(), next));
        }
        const LevelSource source = ReadLevelSource(path, palette.keys, nullptr);
        assets.push_back({fmt::format("level-{}_level", number), LevelFile(number, path, source, palette)});
        normalPictures.push_back(source.picture);
    }

    for (const auto& [number, path] : SourcesByNumber(gameRes / "Levels/Normal_B")) {
        if (number > std::ssize(normalPictures)) {
            throw PackError(fmt::format("{}: the normal set has no level {}", path.string(), number));
        }
        // Numbers start at 1, so the index is valid, and the vector no longer grows, so the
        // pointer holds.
        const LevelSource source = ReadLevelSource(path, palette.keys, &normalPictures[number - 1]);
        assets.push_back(
            {fmt::format("Normal_B_level-{}_level", number), LevelFile(number, path, source, palette)});
    }
    return assets;
}

}  // namespace brightmere::pack
