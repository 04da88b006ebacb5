// The stages that turn the readable sources in GameRes/ into the assets of the package. Each takes the
// GameRes folder, and throws a PackError that names the file at fault when a source is wrong.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace brightmere::pack {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The finished bytes of one asset, and the address that the game loads it by.
struct BuiltAsset {
    std::string address;
    std::string bytes;
};

/// One drawing, rendered at several sizes so that the game never has to shrink it by much.
struct BakedSprite {
    struct Picture {
        int width = 0;
        int height = 0;
        std::string png;
    };
    /// The widths of the nine-slice border in canvas units; all 0 for a sprite that is not sliced.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    std::string name;
    /// Needed before the package is up, and so stored beside it.
    bool builtIn = false;
    /// The native size in canvas units.
    float width = 0;
    float height = 0;
    Border border;
    /// Largest first.
    std::vector<Picture> pictures;
};

/// Renders every drawing below Art/. Pictures are kept in `cacheDir`, so that only changed drawings are
/// rendered again.
std::vector<BakedSprite> BakeSprites(const std::filesystem::path& gameRes,
                                     const std::filesystem::path& cacheDir);

/// Scrambles every picture below Levels/ into a level file.
std::vector<BuiltAsset> BuildLevels(const std::filesystem::path& gameRes);

/// Synthesises every recipe in Audios/ into a WAV file: 44.1 kHz, 16 bits, stereo.
std::vector<BuiltAsset> BuildSounds(const std::filesystem::path& gameRes);

/// Checks the tables in Texts/ against each other and against `fonts`, and joins them into one JSON text:
/// `{"languages": [{"name": "English", "code": "en", "terms": {"k_term": "text"}}]}`, English first.
std::string BuildTexts(const std::filesystem::path& gameRes, const std::vector<std::filesystem::path>& fonts);

/// Every layout below `folder`, checked to use only the terms in `texts`, which `BuildTexts` has made.
std::vector<BuiltAsset> BuildLayouts(const std::filesystem::path& folder, const std::string& texts);

/// Every material below Materials/.
std::vector<BuiltAsset> BuildMaterials(const std::filesystem::path& gameRes);

/// Encodes the item and reward tables in Tables/ as the game reads them.
std::vector<BuiltAsset> BuildTables(const std::filesystem::path& gameRes);

}  // namespace brightmere::pack
