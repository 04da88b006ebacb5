// The names of the game's sounds.
#pragma once

#include <string_view>

namespace brightmere::ResPath::Audio {

// AudioManager uses these names both to load a clip and to look it up in its cache, comparing the
// exact text. A changed spelling or letter case here is therefore a different sound, and the
// compiler cannot notice it.
constexpr std::string_view Click = "sfx_Click";
constexpr std::string_view BGM = "sfx_BGM_InGame";
constexpr std::string_view JewelUp = "sfx_InGame_TapUp";
constexpr std::string_view JewelDown = "sfx_InGame_TapDown_OneShot";
constexpr std::string_view JewelDoneMelody = "sfx_InGame_TapDown_Melody";
constexpr std::string_view ColorDone = "sfx_InGame_Color_Done";
constexpr std::string_view Amazing = "sfx_Win_melody";
constexpr std::string_view LevelComplete = "sfx_Win_interface";
constexpr std::string_view MagicWand = "sfx_InGame_Prop_Magic";
constexpr std::string_view Broom = "sfx_InGame_Prop_Clear";

}  // namespace brightmere::ResPath::Audio
