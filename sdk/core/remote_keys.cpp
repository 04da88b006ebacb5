/*
 * Builds the dictionary of default values for the SDK's remote keys, pairing the key constants
 * from the header with either a shared default constant or a literal written in the table. The
 * entries are keyed by the text of the constant, not by its name, so `aeo_tcpa` is found under
 * "ads_tcpa_config".
 */
#include "sdk/core/remote_keys.h"

namespace brightmere::sdk {

Dictionary RemoteKeys::Defaults() {
    // Nothing ties this table to the header at compile time: a new key constant without a row here
    // simply has no entry in the result. Value lets texts, numbers and booleans share one table.
    const std::pair<std::string_view, Value> table[] = {
        {impression_event_config, default_impression_event_config},
        {inter_block_config, ""},
        {disable_ads_cache_units, ""},
        {inter_config_with_lifecycle, ""},
        {history_ad_cache_size, default_history_ad_cache_size},
        {default_interstitial_cache_size, default_default_interstitial_cache_size},
        {banner_logic_config, true},
        {interstitial_logic_config, default_interstitial_logic_config},
        {rewarded_ad_user_layer, ""},
        {rewarded_ad_request_step, default_rewarded_ad_request_step},
        {rewarded_ad_cache_max, default_rewarded_ad_cache_max},
        {rewarded_ad_cache_min, default_rewarded_ad_cache_min},
        {rewarded_ad_cs_config, default_rewarded_ad_cs_config},
        {app_upgrade_config, ""},
        {app_distribution_config, ""},
        {daily_fullscreen_iap, default_daily_fullscreen_iap},
        {aeo_tcpa, default_aeo_tcpa},
        {aeo_troas, default_aeo_troas},
        {count_event_config, default_count_event_config},
        {session_event_config, default_session_event_config},
        {active_event_config, default_active_event_config},
        {top_ads_config, default_top_ads_config},
        {banner_enable, default_banner_state},
        {ads_single_interstitial_test, false},
        {ads_single_rewarded_test, false},
        {fb_ads_to_purchase, false},
        {loading_task_timeout, default_loading_task_timeout},
    };
    Dictionary defaults;
    for (const auto& [key, value] : table) defaults.Set(key, value);
    return defaults;
}

}  // namespace brightmere::sdk
