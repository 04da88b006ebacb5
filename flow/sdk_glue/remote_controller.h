// The game's remote-configuration keys, and the three experiments that change how it plays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/types.h"

namespace brightmere {

class RemoteController {
public:
    static constexpr std::string_view inter_ad_level = "inter_ad_level";
    static constexpr std::string_view inter_ad_cd = "inter_ad_cd";
    static constexpr std::string_view banner_enable = "banner_enable";
    static constexpr std::string_view inter_ad_level_by_campaign = "inter_ad_level_by_campaign";
    static constexpr std::string_view ab_buffer_unlock = "ab_buffer_unlock";
    static constexpr std::string_view ab_jewel_priority = "ab_jewel_priority";
    static constexpr std::string_view ab_level_group = "ab_level_group";

    /// What an experiment reads as when nobody has set it.
    static constexpr int64_t NoGroup = -1;

    /// Call it once, before the frame in which the SDK was started ends.
    static void Initialize();

    /// Banners come from this level on, and interstitials after it.
    static int64_t InterAdLevel();
    /// The least number of seconds between interstitials.
    static int64_t InterAdCD();
    static int64_t GetInterCD() { return InterAdCD(); }
    /// A JSON object that gives some campaigns their own `InterAdLevel`; empty when there is none.
    static std::string InterAdLevelByCampaign();
    static bool BannerEnable();

    static int64_t BufferUnlock() { return GetLongValue(ab_buffer_unlock, NoGroup); }
    static int64_t JewelPriority() { return GetLongValue(ab_jewel_priority, NoGroup); }
    static int64_t LevelGroup() { return GetLongValue(ab_level_group, NoGroup); }

    /// The remote configuration's value, else the A/B service's, else the default.
    static int64_t GetLongValue(std::string_view key, int64_t defaultValue);
    static std::string GetStringValue(std::string_view key, std::string_view defaultValue);

    static void DefaultRemoteConfigEvent(sdk::Dictionary& configDict);
    /// A late fetch must not change the rules in the middle of a run.
    static void OnRemoteConfigDataFetchedEvent(bool /*success*/) {}
    static void OnAppLogAbConfigEvent() { SendStartTestEvent(); }

    /// Stores the player's group in each experiment that has one, and reports it.
    static void SendStartTestEvent();
    /// No experiment is decided level by level.
    static void SendLevelTestEvent() {}
    static void SendBufferUnlockEvent();
    static void SendJewelPriorityEvent();
    static void SendLevelGroupEvent();
};

}  // namespace brightmere
