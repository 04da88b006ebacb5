// Remote configuration: defaults in the code, values fetched once the network is there, and pushed updates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/remote_keys.h"

namespace brightmere::services {
struct ConfigUpdate;
}

namespace brightmere::sdk {

class FirebaseRemoteConfig : public RemoteKeys {
public:
    static constexpr std::string_view TAG = "RemoteConfig";

    /// Asks the game for its defaults and hands them over with the SDK's; the fetch follows by itself.
    static void Initialization();
    /// A run makes three attempts at most.
    static void FetchDataAsync();
    static void ConfigUpdateListenerEventHandler(const services::ConfigUpdate& update);

    /// The remote value, else the one in the defaults table, else empty text. `defaultValue` stands in before
    /// `Initialization`, and when that text does not convert.
    static bool GetBoolValue(std::string_view key, bool defaultValue);
    static double GetDoubleValue(std::string_view key, double defaultValue);
    static int64_t GetLongValue(std::string_view key, int64_t defaultValue);
    static std::string GetStringValue(std::string_view key, std::string_view defaultValue);

    static std::string tROAS() { return GetStringValue(aeo_troas, default_aeo_troas); }
    static std::string tCPA() { return GetStringValue(aeo_tcpa, default_aeo_tcpa); }
    static std::string Accrue() { return GetStringValue(count_event_config, default_count_event_config); }
    static std::string Session() {
        return GetStringValue(session_event_config, default_session_event_config);
    }
    static std::string Impression() {
        return GetStringValue(impression_event_config, default_impression_event_config);
    }
    static std::string Active() { return GetStringValue(active_event_config, default_active_event_config); }
    static int64_t FullscreenIAP() {
        return GetLongValue(daily_fullscreen_iap, default_daily_fullscreen_iap);
    }
    static bool IsBannerEnabled() { return GetBoolValue(banner_enable, default_banner_state); }
    static std::string TopAdConfig() { return GetStringValue(top_ads_config, default_top_ads_config); }
    static std::string DistributionConfig() { return GetStringValue(app_distribution_config, ""); }
    static std::string UpgradeConfig() { return GetStringValue(app_upgrade_config, ""); }
    static int64_t RewardedAdCsConfig() {
        return GetLongValue(rewarded_ad_cs_config, default_rewarded_ad_cs_config);
    }
    static bool IsSingleInterstitialId() { return GetBoolValue(ads_single_interstitial_test, false); }
    static bool IsSingleRewardedId() { return GetBoolValue(ads_single_rewarded_test, false); }
};

}  // namespace brightmere::sdk
