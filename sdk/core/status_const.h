// The preference keys of the session status, and the SDK's version.
#pragma once

#include <string_view>

namespace brightmere::sdk::StatusConst {

/// The two deprecated keys are only read.
constexpr std::string_view AppFirstOpenDeprecated = "AppFirstOpen";
constexpr std::string_view AppFirstOpen = "ZoltamoAppFirstOpen";
constexpr std::string_view AppFirstInstallVersionDeprecated = "AppFirstInstallVersion";
constexpr std::string_view AppFirstInstallVersion = "ZoltamoAppFirstInstallVersion";
constexpr std::string_view AppOpenCount = "AppOpenCount";
constexpr std::string_view ActiveDaySign = "ZoltamoActiveDaySign";
constexpr std::string_view ActiveDays = "ZoltamoActiveDays";
constexpr std::string_view ConsecutiveActiveDays = "ZoltamoConsecutiveActiveDays";
constexpr std::string_view Interstitials = "ZoltamoInterstitials";
constexpr std::string_view RewardedVideos = "ZoltamoRewardedVideos";
constexpr std::string_view Levels = "ZoltamoLevels";

constexpr std::string_view SDKVersion = "2.3.4";

}  // namespace brightmere::sdk::StatusConst
