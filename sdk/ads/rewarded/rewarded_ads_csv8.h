// csv7 with a cache whose size suits how many videos the player has lately watched.
//
// At a show csv8 passes over a ready top unit whose fill was never reported, unless no other unit is ready;
// then it takes the first such unit rather than fail the request. That is exactly where csv7's choice ends
// too, so the choice is inherited.
#pragma once

#include "sdk/ads/rewarded/rewarded_ads_csv7.h"

namespace brightmere::sdk {

class RewardedAdsCsv8 final : public RewardedAdsCsv7 {
public:
    explicit RewardedAdsCsv8(const RewardedSetup& setup) : RewardedAdsCsv7(setup, "csv8") {}

private:
    int64_t ClimbLimit() const override { return EventManager::RewardedAdsCacheMax(); }

    /// Here `step` is no stride: the search takes the first free floor from the `step`-th above `ecpm` on.
    std::optional<AdConfigInfo> FloorToClimbTo(double ecpm, int32_t step) const override {
        for (auto floor = adsInfoList.rbegin(); floor != adsInfoList.rend(); ++floor) {
            if (floor->ecpm > ecpm && --step <= 0 && IsAdIdAvaliable(floor->aid)) return *floor;
        }
        return std::nullopt;
    }
};

}  // namespace brightmere::sdk
