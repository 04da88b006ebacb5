// Decides when the game asks for an ad, and keeps fingers off the screen while one opens. The ad facade
// adds its own rules, such as the time between interstitials.
#pragma once

#include <string_view>

#include "game/data/ad_placement.h"
#include "sdk/ads/ad_types.h"
#include "sdk/core/types.h"

namespace brightmere {

class AdController {
public:
    /// Hiding always works; showing only where a banner is available.
    static void ShowBanner(bool status);
    static bool IsBannerAvailable();
    static bool IsRemoveBanner();

    static bool IsInterAdAvailable();
    /// Whether an ad is coming. Either way `callback` runs inside this call, and not after the ad.
    static bool ShowInterAd(std::string_view placement, const sdk::Action& callback = {});

    /// One of the two handlers runs, once. When there is no video the player is told so.
    static void ShowRewardedAd(std::string_view placement, const sdk::RewardList& rewardDic,
                               const sdk::Action& rewardHandler, const sdk::Action& failureHandler = {});
};

}  // namespace brightmere
