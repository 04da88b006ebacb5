// The enumerations and constants that all of advertising shares.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brightmere::sdk {

enum class AdFormat { INTER, REWARDED, BANNER, APPOPEN };

/// How a show request ended. `Break` is a video that was closed before its reward.
enum class AdResult { NotInitialize, NoAd, Failed, Break, Success, Capping };

/// The kind of a waterfall request.
enum class LoadState { WIN, BASE, TOP };

enum class AdLifecycle { Request, Loaded, LoadFailed, Display, DisplayFailed, RevenuePaid, Dismiss };

/// The numbers are the ads plug-in's.
enum class AdPosition { Top = 0, Bottom = 1, Center = 6 };

std::string_view ToString(AdFormat format);
std::string_view ToString(AdResult result);
std::string_view ToString(LoadState state);
std::string_view ToString(AdLifecycle lifecycle);

/// What a video is worth to the player, by item name.
using RewardList = std::map<std::string, int>;
/// Told whether the reward was earned. May be empty.
using RewardCallback = std::function<void(bool)>;

namespace AdConst {

constexpr std::string_view RewardedAdUserProperty = "rewarded_ad_version";
constexpr std::string_view InterstitialUserProperty = "interstitial_ad_version";
/// In milliseconds.
constexpr int64_t CACHE_EXPIRED_TIME = 1'800'000;

/// Preference keys. The first two take a format's name and an index.
constexpr std::string_view HISTORY_MAX_REVENUE = "history_max_{0}_revenue_{1}";
constexpr std::string_view HISTORY_MAX_REVENUE_DF = "history_max_{0}_revenue_{1}_df";
constexpr std::string_view HISTORY_REWARDS_REVENUE = "history_rewards_revenue_csv3";
constexpr std::string_view HISTORY_REWARDS_COUNT = "history_rewards_count_csv3";
constexpr std::string_view ZOLT_BLOCK_INTERSTITIAL = "zoltamo_block_interstitial";
/// Used as it stands, braces and all.
constexpr std::string_view SESSION_REWARDED_COUNT = "{0}_session_rewarded";

}  // namespace AdConst

}  // namespace brightmere::sdk
