/*
 * Starts the SDK once and returns it to that first state between inputs. The constructor
 * initializes it, lets it run for a second and copies the preferences; Reset ends what the last
 * input started and puts the copy back. The Start methods choose a strategy from the remote values
 * in the stubs, so the values have to be set by Reset before them.
 */
#include "tests/fuzz/sdk_rig.h"

#include "engine/platform/preferences.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tasks/threads.h"
#include "sdk/ads/ads_impl.h"
#include "sdk/ads/interstitial/interstitial_ads.h"
#include "sdk/ads/strategy_choice.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/core/firebase_remote_config.h"

namespace brightmere::testing {
namespace {

const sdk::AdSdkConfig Units{.interstitialAdUnitId = SdkRig::BaseUnit, .rewardedAdUnitId = SdkRig::BaseUnit};

/// In the game a strategy lives for the whole run, and so never unsubscribes.
struct Subscriptions : sdk::InterstitialAds {
    // The events are static and outlive any one strategy. Without this, handlers of a destroyed
    // strategy would stay subscribed and be called for the next input.
    static void EndAll() {
        mOnApplicationResumeEvent.Clear();
        mOnInterstitialAdLoadedEvent.Clear();
        mOnInterstitialAdLoadFailedEvent.Clear();
        mOnInterstitialAdDisplayedEvent.Clear();
        mOnInterstitialAdDisplayFailedEvent.Clear();
        mOnInterstitialAdHiddenEvent.Clear();
        mOnInterstitialAdRevenuePaidEvent.Clear();
        mOnInterstitialAdClickedEvent.Clear();
    }
};

}  // namespace

SdkRig::SdkRig() {
    sdk::AnalyticsManager::Initialize({});
    sdk::FirebaseRemoteConfig::Initialization();
    RunSeconds(1);
    EXPECT_TRUE(sdk::AnalyticsManager::IsInitialized());
    atInstall_ = engine->Store().Values();
}

void SdkRig::Reset(services::Dictionary remoteValues) {
    // Posted calls, tasks and subscriptions go before the strategies, so that none of them is left
    // to reach a strategy that has been destroyed.
    MainThread::DropPosted();
    engine->Tasks().StopAll();
    Subscriptions::EndAll();
    interstitials_.reset();
    rewardedAds_.reset();
    sdk::AdsImpl::AdShown.Clear();
    sdk::ConversionEvents::OnConfigUpdated();
    // Assigning a whole new State also empties the logged events, the requests, the ready units
    // and the ad handlers, which belonged to the strategies just destroyed.
    stubs.state = {.remoteValues = std::move(remoteValues)};

    // An input that left the preferences alone needs no rewriting. Otherwise all are deleted
    // first, since setting the old values would not remove keys that were added.
    if (engine->Store().Values() == atInstall_) return;
    Preferences::DeleteAll();
    for (const auto& [key, value] : atInstall_) engine->Store().Set(key, value);
}

sdk::InterstitialStrategy& SdkRig::StartInterstitials() {
    interstitials_ = sdk::ChooseInterstitialStrategy(Units, sdk::DeserializeTopAdConfig().interstitial);
    interstitials_->InitializeInterstitialAds();
    return *interstitials_;
}

sdk::RewardedAds& SdkRig::StartRewardedAds() {
    rewardedAds_ = sdk::ChooseRewardedStrategy(Units, sdk::DeserializeTopAdConfig().rewarded,
                                               sdk::FirebaseRemoteConfig::RewardedAdCsConfig());
    rewardedAds_->InitializeRewardedAds();
    return *rewardedAds_;
}

void SdkRig::ExpectKnownUnit(const std::string& unit, const std::vector<sdk::AdConfigInfo>& floors) {
    EXPECT_TRUE(unit == BaseUnit || std::ranges::count(floors, unit, &sdk::AdConfigInfo::aid) > 0) << unit;
}

void SdkRig::Wait(int seconds) {
    constexpr int LongFramesPerSecond = 3;
    // The count includes both ends, so there is one frame to spare: Wait(1) runs 4 frames and
    // Wait(2) runs 7.
    for (int frame = 0; frame <= seconds * LongFramesPerSecond; ++frame) engine->RunFrame(1);
}

}  // namespace brightmere::testing
