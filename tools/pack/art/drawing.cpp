/*
 * Reads a sprite's declaration out of its SVG text by searching the text, without parsing the XML.
 * `DeclaredSprite` takes the size and border from the root element, checks them against each
 * other, and then has the picture sizes worked out from a ladder of scales. A declaration that
 * fails a check ends in `Refuse`, which names the source file.
 */
#include "tools/pack/art/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace brightmere::pack {

namespace {

constexpr float MaxPictureSidePixels = 1100;

/// Pixels per canvas unit for each value of `data-sizes`, largest first.
const std::map<std::string, std::vector<float>> ScaleLadders = {
    {"ui", {1.5f, 1, 0.7f, 0.5f, 0.35f, 0.25f}},
    {"cell", {1.414f, 1, 0.707f, 0.5f, 0.354f, 0.25f, 0.177f, 0.125f, 0.088f}},
    {"large", {1, 0.55f}},
    {"soft", {0.6f}},
};

[[noreturn]] void Refuse(const Drawing& drawing, std::string_view reason) {
    throw PackError(fmt::format("{}: {}", drawing.file.string(), reason));
}

std::optional<std::string> RootAttribute(const Drawing& drawing, std::string_view name) {
    const size_t start = drawing.svg.find("<svg");
    if (start == std::string::npos) Refuse(drawing, "has no <svg> element");
    // Cut at the first `>`, so that attributes of inner elements are not found.
    const std::string root = drawing.svg.substr(start, drawing.svg.find('>', start) - start);
    std::smatch match;
    // The leading white space keeps "width" from matching inside "stroke-width".
    if (!std::regex_search(root, match, std::regex(fmt::format(R"re(\s{}="([^"]*)")re", name)))) return {};
    return match.str(1);
}

template <size_t Count>
std::array<float, Count> Lengths(const Drawing& drawing, std::string_view name, const char* fallback = "") {
    // The fallback is read like the attribute itself, so "0 0 0 0" turns a missing border into
    // four zeros.
    std::istringstream text(RootAttribute(drawing, name).value_or(fallback));
    std::array<float, Count> lengths{};
    const bool read =
        std::ranges::all_of(lengths, [&](float& length) { return text >> length && length >= 0; });
    // Text after the last number is refused too, such as the "px" of "100px".
    if (std::string rest; !read || text >> rest) {
        Refuse(drawing, fmt::format("{} must be {} number(s), without a sign or a unit", name, Count));
    }
    return lengths;
}

std::vector<BakedSprite::Picture> PictureSizes(const Drawing& drawing, float width, float height) {
    const std::string sizes = RootAttribute(drawing, "data-sizes").value_or("ui");
    const auto ladder = ScaleLadders.find(sizes);
    if (ladder == ScaleLadders.end()) Refuse(drawing, fmt::format("data-sizes \"{}\" is unknown", sizes));

    // `DeclaredSprite` has already made sure that both sides are above 0.
    const float maxScale = MaxPictureSidePixels / std::max(width, height);
    std::vector<BakedSprite::Picture> pictures;
    // For 2000 by 1000 units `maxScale` is 0.55, so the first three rungs of "ui" all give 1100 by
    // 550 and only one is kept; 0.5, 0.35 and 0.25 follow.
    for (const float scale : ladder->second) {
        const auto pixels = [&](float units) {
            return std::max(1, static_cast<int>(std::lround(units * std::min(scale, maxScale))));
        };
        if (!pictures.empty() && pictures.back().width == pixels(width)) continue;
        pictures.push_back({.width = pixels(width), .height = pixels(height), .png = {}});
    }
    return pictures;
}

}  // namespace

BakedSprite DeclaredSprite(const Drawing& drawing) {
    const auto [width] = Lengths<1>(drawing, "width");
    const auto [height] = Lengths<1>(drawing, "height");
    const auto [left, bottom, right, top] = Lengths<4>(drawing, "data-border", "0 0 0 0");
    // Equality is refused as well, so some middle remains between the borders and a size of 0
    // cannot pass.
    if (left + right >= width || bottom + top >= height) {
        Refuse(drawing, "width and height must be larger than the borders that they hold");
    }
    // Text would be set in whatever fonts the building machine has.
    if (drawing.svg.find("<text") != std::string::npos) Refuse(drawing, "<text> must be turned into paths");
    return {.name = drawing.name,
            .width = width,
            .height = height,
            .border = {left, bottom, right, top},
            .pictures = PictureSizes(drawing, width, height)};
}

}  // namespace brightmere::pack
