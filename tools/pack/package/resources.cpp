/*
 * Builds all resources in memory first, then replaces the two output folders. The fonts are looked
 * up before any stage runs, because the texts are built with them and a missing one should stop
 * the work early. The stages fill one Content, whose groups are checked for duplicate addresses
 * before anything is deleted. After that the package is written, followed by the built-in folder
 * with its bundle, texts, fonts and plain files.
 */
#include "tools/pack/package/resources.h"

#include <array>
#include <future>

#include <fmt/format.h>

#include "engine/assets/format/built_in_files.h"
#include "engine/assets/format/packed_sprite.h"
#include "tools/pack/files.h"
#include "tools/pack/package/package_writer.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PackageName = "GameRes";

// The folder is relative to the system's share folder. The package name serves the error message
// and also finds the licence under "doc".
struct FontSource {
    std::string_view folder;
    std::string_view debianPackage;
};

/// In the order of `built_in_files::Fonts`.
constexpr std::array<FontSource, built_in_files::Fonts.size()> FontSources{{
    {"fonts/opentype/dosis", "fonts-dosis"},
    {"fonts/opentype/mplus", "fonts-mplus"},
    {"fonts/truetype/nanum", "fonts-nanum-extra"},
}};

// BuildResources unpacks this by position, so a change in the order of the fields must be made
// there too. The names of the groups that go into the package become its bundle file names.
struct Content {
    std::string texts;
    AssetGroup builtIn{"built-in resources"};
    AssetGroup sprites{"sprites"};
    AssetGroup layouts{"layouts"};
    AssetGroup levels{"levels"};
    AssetGroup sounds{"sounds"};
    AssetGroup tables{"tables"};
};

// Keeps the order of FontSources, since CopyFonts pairs each path with its source by index.
std::vector<fs::path> FindFonts(const fs::path& systemShare) {
    std::vector<fs::path> fonts;
    for (size_t i = 0; i < FontSources.size(); ++i) {
        fonts.push_back(systemShare / FontSources[i].folder / fs::path(built_in_files::Fonts[i]).filename());
        if (fs::exists(fonts.back())) continue;
        throw PackError(
            fmt::format("{}: is missing; install {}", fonts.back().string(), FontSources[i].debianPackage));
    }
    return fonts;
}

// Appends, so several stages can fill one group. The address and bytes are moved out of `assets`.
void Add(AssetGroup& group, AssetKind kind, std::vector<BuiltAsset> assets) {
    for (BuiltAsset& asset : assets)
        group.assets.push_back({std::move(asset.address), kind, std::move(asset.bytes)});
}

PackedAsset Packed(const BakedSprite& baked) {
    std::vector<SpritePicture> pictures;
    pictures.reserve(baked.pictures.size());
    for (const auto& [width, height, png] : baked.pictures) pictures.push_back({width, height, png});
    // Unpacked by position: these names hold only while the border is stored in this order.
    const auto [left, bottom, right, top] = baked.border;
    const Sprite sprite(baked.name, {baked.width, baked.height}, {left, bottom, right, top},
                        std::move(pictures));
    return {baked.name, AssetKind::Sprite, PackSprite(sprite)};
}

Content RunStages(const ResourceFolders& folders, const std::vector<fs::path>& fonts) {
    const fs::path& gameRes = folders.gameRes;
    // These three stages run on threads of their own while this one does the rest. If something
    // throws here, the futures' destructors wait for the threads before the exception leaves.
    auto sprites = std::async(std::launch::async, BakeSprites, gameRes, folders.cache);
    auto sounds = std::async(std::launch::async, BuildSounds, gameRes);
    auto levels = std::async(std::launch::async, BuildLevels, gameRes);

    // The texts come first because the layouts are built from them. The groups keep the names that
    // Content gives them.
    Content content{BuildTexts(gameRes, fonts)};
    Add(content.builtIn, AssetKind::Layout, BuildLayouts(gameRes / "BuiltIn/Layouts", content.texts));
    Add(content.layouts, AssetKind::Layout, BuildLayouts(gameRes / "Prefabs", content.texts));
    Add(content.layouts, AssetKind::Layout, BuildLayouts(gameRes / "PopUI", content.texts));
    Add(content.layouts, AssetKind::Material, BuildMaterials(gameRes));
    Add(content.tables, AssetKind::Text, BuildTables(gameRes));
    // get() waits for the stage and rethrows what it threw. Results are added in this fixed order,
    // whichever stage finishes first.
    Add(content.levels, AssetKind::Text, levels.get());
    Add(content.sounds, AssetKind::AudioClip, sounds.get());
    for (const BakedSprite& sprite : sprites.get()) {
        (sprite.builtIn ? content.builtIn : content.sprites).assets.push_back(Packed(sprite));
    }
    return content;
}

// A missing source folder is no error. An existing file of the same name makes the copy throw, as
// overwriting is not asked for.
void CopyPlainFiles(const fs::path& from, const fs::path& to) {
    if (!fs::is_directory(from)) return;
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        // Layouts are left out because RunStages has already built them into the built-in bundle.
        if (name != "Layouts") fs::copy(entry, to / name, fs::copy_options::recursive);
    }
}

void CopyFonts(const std::vector<fs::path>& fonts, const fs::path& systemShare, const fs::path& to) {
    for (size_t i = 0; i < fonts.size(); ++i) {
        fs::path copy = to / built_in_files::Fonts[i];
        WriteFile(copy, ReadFile(fonts[i]));
        const fs::path licence = systemShare / "doc" / FontSources[i].debianPackage / "copyright";
        // replace_extension changes `copy` itself, so the font must be written before this.
        // "a.ttf" becomes "a.licence.txt", next to its font.
        WriteFile(copy.replace_extension("licence.txt"), ReadFile(licence));
    }
}

}  // namespace

void BuildResources(const ResourceFolders& folders) {
    const std::vector<fs::path> fonts = FindFonts(folders.systemShare);
    const auto [texts, builtIn, sprites, layouts, levels, sounds, tables] = RunStages(folders, fonts);
    // The built-in group takes part, so an address cannot be both in the package and built in.
    RefuseDuplicateAddresses({&builtIn, &sprites, &layouts, &levels, &sounds, &tables});

    // Removed rather than overwritten, so that a running game keeps reading the bundles it has open.
    const fs::path packageFolder = folders.output / PackageName;
    fs::remove_all(packageFolder);
    WritePackage(packageFolder, {sprites, layouts, levels, sounds, tables});

    const fs::path builtInFolder = folders.output / built_in_files::Folder;
    fs::remove_all(builtInFolder);
    // Unlike the package's bundles, this one is written without the package key.
    WriteFile(builtInFolder / built_in_files::Bundle, AssetBundle::Write(builtIn.assets));
    WriteFile(builtInFolder / built_in_files::Texts, texts);
    CopyFonts(fonts, folders.systemShare, builtInFolder);
    CopyPlainFiles(folders.gameRes / "BuiltIn", builtInFolder);
}

}  // namespace brightmere::pack
