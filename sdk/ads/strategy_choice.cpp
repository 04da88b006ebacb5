/*
 * Turns remote configuration into the interstitial and rewarded strategy objects. Each chooser
 * packs the unit ids and floors into a setup, lets a remote single-id switch win over everything
 * else, and otherwise picks a class by number. For interstitials that number comes from the
 * install-day entry that ResolveInterConfig finds, or from a plain remote value when no entry
 * applies.
 */
#include "sdk/ads/strategy_choice.h"

#include <algorithm>

#include <fmt/format.h>

#include "sdk/ads/interstitial/interstitial_ads_csv1.h"
#include "sdk/ads/interstitial/interstitial_ads_csv7.h"
#include "sdk/ads/interstitial/interstitial_ads_csv7_2.h"
#include "sdk/ads/interstitial/interstitial_ads_csv7_3.h"
#include "sdk/ads/rewarded/rewarded_ads_csv1.h"
#include "sdk/ads/rewarded/rewarded_ads_csv3.h"
#include "sdk/ads/rewarded/rewarded_ads_csv8.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/record_reader.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"
#include "services/main_analytics.h"
#include "services/registry.h"

namespace brightmere::sdk {

TopAdConfig DeserializeTopAdConfig() {
    const std::string text = FirebaseRemoteConfig::TopAdConfig();
    if (text.empty()) return {};
    return RecordReader::TryParse<TopAdConfig>(text, RemoteKeys::top_ads_config).value_or(TopAdConfig());
}

std::optional<InterLogicConfig::Config> ResolveInterConfig() {
    const std::string text =
        FirebaseRemoteConfig::GetStringValue(RemoteKeys::inter_config_with_lifecycle, "");
    std::vector<InterLogicConfig> entries;
    try {
        if (!text.empty()) entries = RecordReader::Parse<std::vector<InterLogicConfig>>(text);
    } catch (const std::runtime_error& error) {
        // Damaged text is reported and leaves `entries` empty, so it ends in the same nullopt as
        // no text.
        services::Call(&services::CrashReporting::LogException, error);
    }
    if (entries.empty()) return std::nullopt;

    // With the days in ascending order the loop can simply keep the last match. The sort is
    // stable, so of two entries for the same day the one later in the text wins.
    std::ranges::stable_sort(entries, {}, &InterLogicConfig::day);
    const int days = StatusManager::Days();
    std::optional<InterLogicConfig::Config> result;
    for (const InterLogicConfig& entry : entries) {
        // The day must be strictly past. With entries for days 0, 3 and 7, day 5 gives the config
        // of day 3, while on day 3 itself it is still that of day 0. An entry without a config is
        // passed over and leaves the earlier result standing.
        if (entry.day < days && entry.config) result = entry.config;
    }
    ZoltLogger::Log(InterstitialStrategy::TAG,
                    fmt::format("installDays: {}, logicConfig: {}", days, result ? result->ToString() : ""));
    return result;
}

std::unique_ptr<InterstitialStrategy> ChooseInterstitialStrategy(const AdSdkConfig& config,
                                                                 const std::vector<AdConfigInfo>& floors) {
    // The install-day config is resolved even when the single-id switch then leaves it unused.
    const InterstitialSetup setup{config.interstitialAdUnitId, config.amazonInterstitialAdId, floors,
                                  ResolveInterConfig()};
    if (FirebaseRemoteConfig::IsSingleInterstitialId())
        return std::make_unique<InterstitialAdsCsv1>(setup.baseAdId, setup.amazonSlotId);

    // An install-day config wins over the remote number. Only 3 and 2 have classes of their own;
    // any other value, an unknown one included, falls to InterstitialAdsCsv7.
    const int64_t logic =
        setup.logicConfig ? setup.logicConfig->logic
                          : FirebaseRemoteConfig::GetLongValue(RemoteKeys::interstitial_logic_config,
                                                               RemoteKeys::default_interstitial_logic_config);
    if (logic == 3) return std::make_unique<InterstitialAdsCsv7_3>(setup);
    if (logic == 2) return std::make_unique<InterstitialAdsCsv7_2>(setup);
    return std::make_unique<InterstitialAdsCsv7>(setup);
}

std::unique_ptr<RewardedAds> ChooseRewardedStrategy(const AdSdkConfig& config,
                                                    const std::vector<AdConfigInfo>& floors,
                                                    int64_t csVersion) {
    const RewardedSetup setup{config.rewardedAdUnitId, config.amazonRewardedAdId, floors};
    // The switch makes csVersion irrelevant. Without it, every number but 7 and 8 gives
    // RewardedAdsCsv3, so the result is never null.
    if (FirebaseRemoteConfig::IsSingleRewardedId())
        return std::make_unique<RewardedAdsCsv1>(setup.baseAdId, setup.amazonSlotId);
    if (csVersion == 7) return std::make_unique<RewardedAdsCsv7>(setup);
    if (csVersion == 8) return std::make_unique<RewardedAdsCsv8>(setup);
    return std::make_unique<RewardedAdsCsv3>(setup);
}

}  // namespace brightmere::sdk
