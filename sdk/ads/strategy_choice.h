// Which interstitial and which rewarded strategy remote configuration asks for.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/ads/ad_records.h"
#include "sdk/ads/ad_sdk_config.h"

namespace brightmere::sdk {

class InterstitialStrategy;
class RewardedAds;

/// The floor units; none when the remote text is empty or damaged.
TopAdConfig DeserializeTopAdConfig();
/// The entry of the latest install day that the player is past, if there is one.
std::optional<InterLogicConfig::Config> ResolveInterConfig();

/// The strategy has not made a request yet.
std::unique_ptr<InterstitialStrategy> ChooseInterstitialStrategy(const AdSdkConfig& config,
                                                                 const std::vector<AdConfigInfo>& floors);
std::unique_ptr<RewardedAds> ChooseRewardedStrategy(const AdSdkConfig& config,
                                                    const std::vector<AdConfigInfo>& floors,
                                                    int64_t csVersion);

}  // namespace brightmere::sdk
