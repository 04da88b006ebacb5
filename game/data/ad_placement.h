// Where in the game an ad was asked for, as the ad reports name it.
#pragma once

#include <string_view>

namespace brightmere::AdPlacement {

constexpr std::string_view LevelEnd = "LevelEnd";
constexpr std::string_view ItemMagic = "ItemMagic";
constexpr std::string_view ItemSwap = "ItemSwap";
constexpr std::string_view ItemBroom = "ItemBroom";

}  // namespace brightmere::AdPlacement
