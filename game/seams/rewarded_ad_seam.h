// The rewarded videos that refill boosters.
#pragma once

#include <functional>
#include <string_view>

#include "game/seams/seam.h"

namespace brightmere {

class RewardedAdSeam : public Seam<RewardedAdSeam> {
public:
    /// `onReward` is for a completed video only. It is safe to call however late, also after the game
    /// screen is gone.
    virtual void ShowRewardedAd(std::string_view /*placement*/, std::function<void()> /*onReward*/) {}
};

}  // namespace brightmere
