// The SDK's own remote-configuration keys, and the defaults that their readers share.
#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/types.h"

namespace brightmere::sdk {

// Keeps key texts and default values in one place, so that code reading a setting can fall back to
// the same value that Defaults lists. A default that changes here changes for both; those written
// as literals in Defaults have no constant to share.
struct RemoteKeys {
    /// Every key with its default.
    static Dictionary Defaults();

    static constexpr std::string_view daily_fullscreen_iap = "daily_fullscreen_iap";
    // The text is what the remote configuration must use, and here it differs from the constant's
    // name, as it does for `aeo_troas` and `top_ads_config`. Renaming a constant is harmless to
    // stored configurations; changing its text is not.
    static constexpr std::string_view aeo_tcpa = "ads_tcpa_config";
    static constexpr std::string_view aeo_troas = "ads_troas_config";
    static constexpr std::string_view count_event_config = "count_event_config";
    static constexpr std::string_view session_event_config = "session_event_config";
    static constexpr std::string_view impression_event_config = "impression_event_config";
    static constexpr std::string_view active_event_config = "active_event_config";
    static constexpr std::string_view banner_enable = "banner_enable";
    static constexpr std::string_view top_ads_config = "ads_config_info";
    // This key has no default constant below; its default stands directly in the table of
    // Defaults.
    static constexpr std::string_view app_upgrade_config = "app_upgrade_config";
    static constexpr std::string_view app_distribution_config = "app_distribution_config";
    static constexpr std::string_view rewarded_ad_cs_config = "rewarded_ad_cs_config";
    static constexpr std::string_view ads_single_interstitial_test = "ads_single_interstitial_test";
    static constexpr std::string_view ads_single_rewarded_test = "ads_single_rewarded_test";
    static constexpr std::string_view rewarded_ad_cache_max = "rewarded_ad_cache_max";
    static constexpr std::string_view rewarded_ad_cache_min = "rewarded_ad_cache_min";
    static constexpr std::string_view rewarded_ad_request_step = "rewarded_ad_request_step";
    static constexpr std::string_view rewarded_ad_user_layer = "rewarded_ad_user_layer";
    static constexpr std::string_view interstitial_logic_config = "interstitial_logic_config";
    // The default in Defaults is the boolean true, whereas `interstitial_logic_config` has the
    // integer 0, so the two similar names do not share a value type.
    static constexpr std::string_view banner_logic_config = "banner_logic_config";
    // This is a key, although its name begins like the default constants below. Its own default is
    // `default_default_interstitial_cache_size`.
    static constexpr std::string_view default_interstitial_cache_size = "default_interstitial_cache_size";
    static constexpr std::string_view history_ad_cache_size = "history_ad_cache_size";
    static constexpr std::string_view inter_config_with_lifecycle = "inter_config_with_lifecycle";
    static constexpr std::string_view inter_block_config = "inter_block_config";
    static constexpr std::string_view loading_task_timeout = "loading_task_timeout";
    static constexpr std::string_view disable_ads_cache_units = "disable_ads_cache_units";
    static constexpr std::string_view fb_ads_to_purchase = "fb_ads_to_purchase";

    // Belongs to `banner_enable`, the one key here whose default constant does not repeat the key
    // constant's name.
    static constexpr bool default_banner_state = true;
    // The only 32-bit default; the other integers are 64-bit, which matters to code that deduces
    // its type from the constant.
    static constexpr int32_t default_daily_fullscreen_iap = 8;
    static constexpr int64_t default_rewarded_ad_cs_config = 3;
    static constexpr int64_t default_rewarded_ad_cache_max = 4;
    // Keep this no larger than `default_rewarded_ad_cache_max`, so that the two describe a valid
    // range, here 2 to 4.
    static constexpr int64_t default_rewarded_ad_cache_min = 2;
    static constexpr int64_t default_rewarded_ad_request_step = 1;
    static constexpr int64_t default_interstitial_logic_config = 0;
    static constexpr int64_t default_default_interstitial_cache_size = 3;
    static constexpr int64_t default_history_ad_cache_size = 3;
    static constexpr int64_t default_loading_task_timeout = 600;

    static constexpr std::string_view default_aeo_tcpa{};
    static constexpr std::string_view default_session_event_config{};
    static constexpr std::string_view default_top_ads_config{};
    static constexpr std::string_view default_impression_event_config{};

    // The adjacent raw literals join into one JSON array, so the commas between objects must stay
    // inside the quotes. The spelling `thresold_float` is part of the data and has to match its
    // reader. Numbered names carry the threshold's digits without the point: 0.003 gives 0003 and
    // 0.1 gives 01. The list is not in ascending order, since 0.01 precedes 0.003.
    static constexpr std::string_view default_aeo_troas =
        R"([{"event_name":"aeo_troas_iap","thresold_float":0.01},)"
        R"({"event_name":"aeo_troas","thresold_float":0.01},)"
        R"({"event_name":"aeo_troas_0003","thresold_float":0.003},)"
        R"({"event_name":"aeo_troas_0005","thresold_float":0.005},)"
        R"({"event_name":"aeo_troas_002","thresold_float":0.02},)"
        R"({"event_name":"aeo_troas_003","thresold_float":0.03},)"
        R"({"event_name":"aeo_troas_004","thresold_float":0.04},)"
        R"({"event_name":"aeo_troas_005","thresold_float":0.05},)"
        R"({"event_name":"aeo_troas_006","thresold_float":0.06},)"
        R"({"event_name":"aeo_troas_008","thresold_float":0.08},)"
        R"({"event_name":"aeo_troas_01","thresold_float":0.1}])";

    // The `id` is not unique: "Interstitial" has one entry with threshold 10 and another with 30,
    // so a lookup that keeps a single entry per id would lose one. The last entry has neither
    // `fb_map_event` nor `event_reset_period`; a reader has to accept their absence.
    static constexpr std::string_view default_count_event_config =
        R"([{"id":"Rewarded","event_name":"aeo_daily_rewarded","fb_map_event":"AddedToCart",)"
        R"("is_single":true,"event_reset_period":24,"thresold_int":4},)"
        R"({"id":"Interstitial","event_name":"aeo_daily_interstitial","fb_map_event":"AddedToWishlist",)"
        R"("is_single":true,"event_reset_period":24,"thresold_int":10},)"
        R"({"id":"Interstitial","event_name":"inter_impression","is_single":true,"thresold_int":30}])";

    // Each name list has seven entries, matching its threshold of 7. Change a threshold and its
    // list together, or the two no longer agree.
    static constexpr std::string_view default_active_event_config =
        R"({"accrue_days_threshold":7,"consecutive_days_threshold":7,)"
        R"("gg_accrue_event_name":["gg_active_days_1","gg_active_days_2","gg_active_days_3",)"
        R"("gg_active_days_4","gg_active_days_5","gg_active_days_6","gg_active_days_7"],)"
        R"("gg_consecutive_event_name":["gg_consecutive_active_days_1","gg_consecutive_active_days_2",)"
        R"("gg_consecutive_active_days_3","gg_consecutive_active_days_4","gg_consecutive_active_days_5",)"
        R"("gg_consecutive_active_days_6","gg_consecutive_active_days_7"]})";
};

}  // namespace brightmere::sdk
