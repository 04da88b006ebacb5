// Where the packer puts the built-in resources and the game finds them.
#pragma once

#include <array>
#include <string_view>

namespace brightmere::built_in_files {

/// Below the resource directory; the others are below this one.
constexpr std::string_view Folder = "BuiltIn";
constexpr std::string_view Bundle = "built_in.bundle";
constexpr std::string_view Texts = "texts.json";
/// The main font, then those that it falls back on.
constexpr std::array<std::string_view, 3> Fonts = {"Fonts/Dosis-ExtraBold.otf", "Fonts/Mplus2-Bold.otf",
                                                   "Fonts/NanumSquareRoundEB.ttf"};

}  // namespace brightmere::built_in_files
