// Starts the services SDK and the ads, answers what the SDK asks of the game, and looks after the player's
// data when the application leaves the foreground and comes back.
#pragma once

#include <memory>

#include "framework/core/mono_singleton.h"
#include "sdk/ads/ad_sdk_config.h"
#include "sdk/core/types.h"

namespace brightmere {

class GameManager final : public MonoSingleton<GameManager> {
public:
    /// Only the first call does anything. Nothing waits for the SDK: without it the game plays on.
    void Initialize();
    /// Takes the interstitial cap from the remote configuration again, once the ads have been started.
    void UpdateAdConfig();

    /// Records that the player was here today.
    static void CheckCrossDay();
    /// Adds the level and the booster counts to an event, unless it has its own.
    static void PublicParamsEvent(sdk::Dictionary& paramDict);
    static void OnShowRateDialog();
    static void OnNotificationInitializedEvent();

    void OnStart() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitSDK();
    void OnSdkReady();

    bool _isInitialized = false;
    /// Shared with the ad facade; null until the SDK is ready.
    std::shared_ptr<sdk::AdSdkConfig> config;
};

}  // namespace brightmere
