// For the targets of the SDK: it is started on stubs, and every input meets a player who has just installed.
#pragma once

#include <memory>

#include "sdk/ads/interstitial/interstitial_strategy.h"
#include "sdk/ads/rewarded/rewarded_ads.h"
#include "tests/fuzz/stub_services.h"
#include "tests/fuzz/target.h"

namespace brightmere::testing {

class SdkRig : public FuzzTargetIn<EngineTest> {
public:
    static constexpr const char* BaseUnit = "base";

    SdkRig();
    ~SdkRig() override { Reset(); }

    /// Forgets the last input: its preferences, its strategies and their delayed calls.
    void Reset(services::Dictionary remoteValues = {});
    /// Those that the remote values choose. Each has made its first request.
    sdk::InterstitialStrategy& StartInterstitials();
    sdk::RewardedAds& StartRewardedAds();
    /// Only the base unit and the configured floors may be asked for.
    static void ExpectKnownUnit(const std::string& unit, const std::vector<sdk::AdConfigInfo>& floors);
    /// In few frames, each as long as the engine allows.
    void Wait(int seconds);

    services::StubServices stubs;

private:
    PreferenceMap atInstall_;
    std::unique_ptr<sdk::InterstitialStrategy> interstitials_;
    std::unique_ptr<sdk::RewardedAds> rewardedAds_;
};

}  // namespace brightmere::testing
