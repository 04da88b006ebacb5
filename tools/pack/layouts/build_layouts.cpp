/*
 * Checks the JSON files of a folder and packs them without white space. `CompactFiles` does the
 * reading, parsing and naming, and is given a check that throws on a bad file: for layouts a
 * search for unknown text terms, for materials the presence of a shader.
 */
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/pack/files.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

namespace fs = std::filesystem;
/// The order of a layout's components matters.
using Json = nlohmann::ordered_json;

// Walks the whole tree, as a term may sit at any depth; plain values end the recursion, and an
// empty term passes.
void CheckTerms(const Json& value, const Json& terms) {
    if (!value.is_structured()) return;
    if (value.contains("term")) {
        const auto term = value.at("term").get<std::string>();
        if (!term.empty() && !terms.contains(term)) {
            throw PackError(fmt::format("the term \"{}\" is not in the text tables", term));
        }
    }
    for (const Json& inner : value) CheckTerms(inner, terms);
}

std::vector<BuiltAsset> CompactFiles(const fs::path& folder, const std::function<void(const Json&)>& check) {
    std::vector<BuiltAsset> assets;
    for (const fs::path& path : FilesBelow(folder, ".json")) {
        const std::string source = ReadFile(path);
        try {
            const Json json = Json::parse(source);
            check(json);
            assets.push_back({path.stem().string(), json.dump()});
        } catch (const std::exception& error) {
            // Puts the path before the message, as neither the parser nor the checks know the
            // file.
            throw PackError(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
    return assets;
}

}  // namespace

std::vector<BuiltAsset> BuildLayouts(const fs::path& folder, const std::string& texts) {
    // Only the first language is consulted for the known terms.
    const Json terms = Json::parse(texts).at("languages").at(0).at("terms");
    return CompactFiles(folder, [&](const Json& layout) { CheckTerms(layout, terms); });
}

std::vector<BuiltAsset> BuildMaterials(const fs::path& gameRes) {
    return CompactFiles(gameRes / "Materials", [](const Json& material) {
        if (!material.contains("shader")) throw PackError("names no shader");
    });
}

}  // namespace brightmere::pack
