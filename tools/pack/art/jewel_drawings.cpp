/*
 * Writes one SVG text for each palette colour and state by pasting values into templates.
 * `ReadLooks` joins the palette with the shapes listed under each colour's name, and `Fill`
 * replaces placeholders with tones computed from the colour or with the text of shape files. The
 * results stay in memory, and the `file` of each drawing is its template.
 */
#include "tools/pack/art/jewel_drawings.h"

#include <array>
#include <cmath>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/pack/files.h"

namespace brightmere::pack {

namespace fs = std::filesystem;

namespace {

/// Red, green and blue, from 0 to 1.
using Rgb = std::array<float, 3>;

// Id and colour come from the palette; `cut` and `emblem` are file names without ".svg".
struct JewelLook {
    int colorId = 0;
    Rgb color{};
    std::string cut;
    std::string emblem;
};

/// The colour lightened (up to 100) or shaded (down to -100). Screening or multiplying it with itself
/// keeps both ends of the ramp saturated, where a mix with white or black would turn chalky or muddy.
std::string Tone(const Rgb& color, int percent) {
    constexpr Rgb ShadowTint = {0.54f, 0.46f, 0.62f};
    const float amount = static_cast<float>(std::abs(percent)) / 100;
    // At -100 a full channel falls to its tint: red 1 becomes 0.54, or 8a. A channel of 0 stays 0.
    const auto shaded = [&](float base, float tint) {
        return std::pow(base, 1 + 1.4f * amount) * std::lerp(1.0f, tint, amount);
    };
    // At 50 a channel of 0 rises to 0.7 * 0.25 = 0.175, or 2d, while 1 stays 1. At 0 the colour is
    // unchanged.
    const auto lit = [&](float base) {
        return 1 - std::pow(1 - base, 1 + 2.2f * amount) * (1 - 0.7f * amount * amount);
    };
    std::string hex = "#";
    for (size_t channel = 0; channel < color.size(); ++channel) {
        const float value = percent < 0 ? shaded(color[channel], ShadowTint[channel]) : lit(color[channel]);
        hex += fmt::format("{:02x}", std::lround(value * 255));
    }
    return hex;
}

/// A tone that stands out against the colour itself.
std::string Ink(const Rgb& color) {
    // Yellow (1, 1, 0) has a luma of 0.886 and gets a dark ink; blue (0, 0, 1) has 0.114 and gets
    // a light one.
    const float luma = 0.299f * color[0] + 0.587f * color[1] + 0.114f * color[2];
    return Tone(color, luma > 0.6f ? -75 : 100);
}

Rgb ParseColor(const std::string& hex, const fs::path& file) {
    static const std::regex Form("#[0-9A-Fa-f]{6}");
    if (!std::regex_match(hex, Form)) {
        throw PackError(fmt::format("{}: \"{}\" is not a colour", file.string(), hex));
    }
    // The form has been checked, so both digits are there and `stoi` cannot fail.
    const auto channel = [&](size_t at) {
        return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255;
    };
    return {channel(1), channel(3), channel(5)};
}

std::vector<JewelLook> ReadLooks(const fs::path& looksFile, const fs::path& paletteFile) try {
    const auto shapesByColor = nlohmann::json::parse(ReadFile(looksFile));
    std::vector<JewelLook> looks;
    for (const auto& color : nlohmann::json::parse(ReadFile(paletteFile))) {
        // A palette colour without an entry throws here, and the handler below names both files.
        const auto& shapes = shapesByColor.at(color.at("name").get<std::string>());
        JewelLook& look = looks.emplace_back();
        color.at("id").get_to(look.colorId);
        look.color = ParseColor(color.at("hex"), paletteFile);
        shapes.at("cut").get_to(look.cut);
        shapes.at("emblem").get_to(look.emblem);
    }
    return looks;
} catch (const nlohmann::json::exception& error) {
    throw PackError(fmt::format("{} with {}: {}", looksFile.string(), paletteFile.string(), error.what()));
}

/// Fills the placeholders of the template `file`, and of the shapes beside it that it asks for.
std::string Fill(const fs::path& file, const JewelLook& look) {
    static const std::regex Placeholder(R"(\{\{([^}]*)\}\})");
    // Limits tones to -100 to 100; "tone 150" is reported as unknown.
    static const std::regex ToneForm(R"(tone (-?(100|\d\d?)))");
    const auto valueOf = [&](const std::string& key) {
        if (std::smatch tone; std::regex_match(key, tone, ToneForm))
            return Tone(look.color, std::stoi(tone[1]));
        if (key == "ink") return Ink(look.color);
        // A cut may hold placeholders of its own, while an emblem goes in as it is.
        if (key == "cut") return Fill(file.parent_path() / "Cuts" / (look.cut + ".svg"), look);
        if (key == "emblem") return ReadFile(file.parent_path() / "Emblems" / (look.emblem + ".svg"));
        throw PackError(fmt::format("{}: the placeholder \"{}\" is unknown", file.string(), key));
    };

    std::string filled;
    std::string rest = ReadFile(file);
    // Only the text after a match is searched again, so inserted values are not scanned. `match`
    // points into `rest`, so its parts are copied before `rest` is replaced.
    for (std::smatch match; std::regex_search(rest, match, Placeholder); rest = match.suffix()) {
        filled += match.prefix().str() + valueOf(match[1]);
    }
    return filled + rest;
}

}  // namespace

std::vector<Drawing> JewelDrawings(const fs::path& templateDir, const fs::path& paletteFile) {
    std::vector<Drawing> drawings;
    for (const JewelLook& look : ReadLooks(templateDir / "looks.json", paletteFile)) {
        for (const std::string state : {"seat", "select", "complete"}) {
            const fs::path file = templateDir / (state + ".svg");
            drawings.push_back({fmt::format("{}_{}", state, look.colorId), file, Fill(file, look)});
        }
    }
    return drawings;
}

}  // namespace brightmere::pack
