// The sounds that the board makes.
#pragma once

namespace brightmere::BoardSound {

// Gives names to the sound effects for selecting, moving and landing jewels, finishing a colour
// and using boosters, so that callers need not repeat the strings.
inline constexpr const char* Select = "sfx_InGame_TapUp";
inline constexpr const char* Move = "sfx_InGame_TapDown_Melody";
inline constexpr const char* Landing = "sfx_InGame_TapDown_OneShot";
inline constexpr const char* ColorDone = "sfx_InGame_Color_Done";
inline constexpr const char* InstantBooster = "sfx_InGame_Prop_Clear";
inline constexpr const char* MagicWand = "sfx_InGame_Prop_Magic";

}  // namespace brightmere::BoardSound
