// The names of advertising's analytics events and of their parameters. Dashboards rely on the misspelt ones.
#pragma once

#include <string_view>

#include "sdk/analytics/analytics_platform.h"

namespace brightmere::sdk {

namespace EventConst {

// SendAdEvent sets this to true on the events it sends.
constexpr const char* AppLogExclude = AppLogExcludeKey;

// SendEmptyTrigger uses this one for every format but REWARDED.
constexpr const char* QuorvelInterstititalTrigger = "interstitial_ad_trigger";
constexpr const char* QuorvelInterstititalShow = "interstitial_ad_show";
constexpr const char* QuorvelInterstititalDisplayFailed = "interstitial_ad_display_failed";
constexpr const char* QuorvelInterstititalImpression = "interstitial_ad_impression";
constexpr const char* QuorvelBannerImpression = "banner_ad_impression";
constexpr const char* QuorvelRewardedTrigger = "reward_ad_trigger";
constexpr const char* QuorvelRewardedShow = "reward_ad_show";
// The text, not the constant's name, is what analytics receives, so the missing last letter has to
// stay.
constexpr const char* QuorvelRewardedDisplayFailed = "reward_ad_display_faile";
constexpr const char* QuorvelRewardedImpression = "reward_ad_impression";
constexpr const char* QuorvelRewardedOver = "reward_ad_over";
constexpr const char* AdShow = "ad_show";
// The same text as AdParameter::AdResult: an event here, the parameter that holds the outcome
// there.
constexpr const char* AdResult = "ad_result";
constexpr const char* AdInitStart = "ad_init_start";
// The constant says complete but the event says success, so look for the text on a dashboard.
constexpr const char* AdInitComplete = "ad_init_success";
constexpr const char* DailyInterstitial = "aeo_daily_interstitial";
constexpr const char* DailyRewarded = "aeo_daily_rewarded";
// Also the preference that marks the limit as reached, and the stem of the daily counter's keys,
// such as aeo_revenue_fullscreen_iap_value. A new text would make every player start counting
// again.
constexpr const char* DailyFullScreenIAP = "aeo_revenue_fullscreen_iap";
constexpr const char* AdRequest = "ad_request";
constexpr const char* AdFilled = "ad_filled";
constexpr const char* AdRequestFailed = "ad_request_failed";
constexpr const char* AdWinnerResult = "winner_result";
constexpr const char* AdImpressionPatch = "ad_impression_patch";

/// The preference keys of a conversion rule, each filled with its event's name.
constexpr std::string_view FREQUENCY_KEY = "{0}_frequency";
// Holds the index of the period in which the counters last started, not a number of firings.
constexpr std::string_view TIMES_KEY = "{0}_times";
// Progress toward the threshold: a count for counting rules, a sum of revenue for tCPA and tROAS
// rules.
constexpr std::string_view VALUE_KEY = "{0}_value";

}  // namespace EventConst

namespace AdParameter {

// Shares its name with the AdFormat type, so inside this namespace the plain name means the
// constant; elsewhere the prefix tells key from value, as in SendRefusedShow.
constexpr const char* AdFormat = "ad_format";
constexpr const char* AdUnitId = "ad_unit_id";
constexpr const char* AdPlatform = "ad_platform";
constexpr const char* AdResult = "ad_result";
constexpr const char* AdReward = "ad_reward";
constexpr const char* AdPlacement = "ad_placement";
constexpr const char* AdWaterfall = "ad_waterfall";
constexpr const char* AdCache = "success_num";
constexpr const char* AdFailCount = "fail_times";
constexpr const char* CacheSize = "cache_size";
constexpr const char* FailReason = "fail_reason";
constexpr const char* AdLoadState = "ad_load_state";
constexpr const char* AdRevenue = "ad_revenue";
// Carries the placement in SendEmptyTrigger, where ad_show and ad_result use ad_placement for it.
constexpr const char* QuorvelScene = "impression_scene";
constexpr const char* QuorvelRequestKey = "request_key";
constexpr const char* QuorvelAdId = "placement_id";
constexpr const char* QuorvelStorageTime = "ad_storage_time";
// SendEmptyTrigger sends it as 0, for a request that found nothing cached.
constexpr const char* QuorvelCache = "cache";
constexpr const char* QuorvelErrorMsg = "error_massage";
constexpr const char* QuorvelNetworkId = "network_id";
constexpr const char* QuorvelNetworkName = "network_name";
constexpr const char* QuorvelRewarded = "rewarded";
constexpr const char* QuorvelImpressionTime = "impression_time";

}  // namespace AdParameter

/// For the mediation's own event tracking.
namespace MaxEventConst {

constexpr const char* RewardedAdOpportunity = "rewarded_ad_opportunity";
constexpr const char* LevelStart = "level_start";
constexpr const char* LevelComplete = "level_complete";
constexpr const char* VirtualResourceTransaction = "virtual_resource_transaction";
constexpr const char* TutorialComplete = "tutorial_complete";
constexpr const char* EnergyDepleted = "energy_depleted";
constexpr const char* UseProp = "use_prop";
constexpr const char* GameShopEnter = "game_shop_enter";

}  // namespace MaxEventConst

}  // namespace brightmere::sdk
