// The names and codes that the game's analytics events are made of. Reports depend on every one of them.
// The board owns three more: `AdPlacement`, `EnterWay` and `PropFrom`.
#pragma once

#include <string_view>

namespace brightmere {

namespace Event {

constexpr std::string_view Loading = "Loading";
constexpr std::string_view Guide = "Guide";
constexpr std::string_view Level_Start = "Level_Start";
constexpr std::string_view Level_End = "Level_End";
constexpr std::string_view Item_Get = "Item_Get";
constexpr std::string_view Item_Use = "Item_Use";
constexpr std::string_view click_set = "click_set";
constexpr std::string_view setting_music = "setting_music";
constexpr std::string_view setting_sound = "setting_sound";
constexpr std::string_view setting_vibration = "setting_vibration";
constexpr std::string_view rate_show = "rate_show";
constexpr std::string_view rate_submit = "rate_submit";
constexpr std::string_view rate_close = "rate_close";

}  // namespace Event

/// The SDK starts beside the loading, so the last two come in either order.
enum class LoadingStep { Started = 1, SdkReady = 2, PrivacyAccepted = 3 };

enum class LevelType { Normal = 1 };

enum class ReviveWay { Ad = 1, Coin = 2, Free = 3 };

enum class GuideId {
    L1_EnterBlockClick = 1,
    L1_ClickRed = 2,
    L1_ClickWaitingArea = 3,
    L1_ClickBlue = 4,
    L1_PlaceBlue = 5,
    L1_ClickBufferRed = 6,
    L1_PlaceRed = 7,
    L2_EnterZoom = 8,
    L2_Complete = 9,
    MagicWand_GuidePopup = 10,
    MagicWand_ClickButton = 11,
    MagicWand_UseByDrag = 12,
    MagicWand_UseByTap = 13,
    Broom_GuidePopup = 14,
    Broom_Use = 15,
};

}  // namespace brightmere
