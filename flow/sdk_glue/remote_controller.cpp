/*
 * Reads the ad settings and the experiment groups, with built-in values for when nothing is set
 * remotely. Initialize subscribes the static handlers: one supplies the defaults, and the A/B
 * event leads to SendStartTestEvent, which stores the assigned groups in ExpManager and reports
 * them. The ad settings ask the remote configuration alone, while the experiments go through
 * GetLongValue and can fall back on the A/B service.
 */
#include "flow/sdk_glue/remote_controller.h"

#include <limits>

#include "framework/data/exp_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/app_log.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/zolt_event_handler.h"

namespace brightmere {
namespace {

using sdk::FirebaseRemoteConfig;

constexpr int DefaultInterAdLevel = 6;
constexpr int DefaultInterAdCdSeconds = 180;
constexpr bool DefaultBannerEnable = true;

// Passed as the default to recognise a missing number, so a remote 0 or -1 still counts as set.
constexpr int64_t NoNumber = std::numeric_limits<int64_t>::min();
// The same for texts, which means that a remote text of "-1" is taken as missing.
constexpr std::string_view NoText = "-1";

void ReportGroup(std::string_view key, int64_t group) {
    // The callers store the group before this check, so a player outside the experiment still
    // plays by the value but is not reported.
    if (!sdk::AppLog::IsInExperiment(key)) return;
    const std::string name(key);
    sdk::AnalyticsManager::SetABUserProperty(name, name, name, std::to_string(group));
}

}  // namespace

void RemoteController::Initialize() {
    sdk::ZoltEventHandler::OnDefaultRemoteConfigEvent.Subscribe(DefaultRemoteConfigEvent);
    sdk::ZoltEventHandler::OnRemoteConfigDataFetchedEvent.Subscribe(OnRemoteConfigDataFetchedEvent);
    sdk::ZoltEventHandler::OnAppLogAbConfigEvent.Subscribe(OnAppLogAbConfigEvent);
}

int64_t RemoteController::InterAdLevel() {
    return FirebaseRemoteConfig::GetLongValue(inter_ad_level, DefaultInterAdLevel);
}

int64_t RemoteController::InterAdCD() {
    return FirebaseRemoteConfig::GetLongValue(inter_ad_cd, DefaultInterAdCdSeconds);
}

std::string RemoteController::InterAdLevelByCampaign() {
    return FirebaseRemoteConfig::GetStringValue(inter_ad_level_by_campaign, {});
}

bool RemoteController::BannerEnable() {
    return FirebaseRemoteConfig::GetBoolValue(banner_enable, DefaultBannerEnable);
}

int64_t RemoteController::GetLongValue(std::string_view key, int64_t defaultValue) {
    const int64_t remote = FirebaseRemoteConfig::GetLongValue(key, NoNumber);
    // With 2 from the remote configuration and 1 from the A/B service the result is 2; with only
    // the latter it is 1.
    return remote != NoNumber ? remote : sdk::AppLog::GetAbConfig(key, defaultValue);
}

std::string RemoteController::GetStringValue(std::string_view key, std::string_view defaultValue) {
    // Once the remote configuration is up, a key that it lacks reads as empty and not as the default.
    std::string remote = FirebaseRemoteConfig::GetStringValue(key, NoText);
    if (!remote.empty() && remote != NoText) return remote;
    return sdk::AppLog::GetAbConfig(key, std::string(defaultValue));
}

void RemoteController::DefaultRemoteConfigEvent(sdk::Dictionary& configDict) {
    // These are the constants that the getters fall back on, so an unset key reads the same
    // whichever default applies.
    configDict.Set(banner_enable, DefaultBannerEnable);
    configDict.Set(inter_ad_level, DefaultInterAdLevel);
    configDict.Set(inter_ad_cd, DefaultInterAdCdSeconds);
}

void RemoteController::SendStartTestEvent() {
    SendBufferUnlockEvent();
    SendJewelPriorityEvent();
    SendLevelGroupEvent();
}

void RemoteController::SendBufferUnlockEvent() {
    const int64_t group = BufferUnlock();
    // Returning here leaves the choice stored earlier in force, so a player keeps it when no group
    // arrives.
    if (group == NoGroup) return;
    // Stored as on or off but reported as the number: group 2 switches it on and is reported as 2.
    ExpManager::SetBufferUnlock(group != 0);
    ReportGroup(ab_buffer_unlock, group);
}

void RemoteController::SendJewelPriorityEvent() {
    const int64_t group = JewelPriority();
    if (group == NoGroup) return;
    ExpManager::SetJewelPriority(static_cast<int>(group));
    ReportGroup(ab_jewel_priority, group);
}

void RemoteController::SendLevelGroupEvent() {
    const int64_t group = LevelGroup();
    // Stricter than the other two: besides NoGroup, a number such as 2 is neither stored nor
    // reported.
    if (group != 0 && group != 1) return;
    ExpManager::SetLevelGroup(static_cast<int>(group));
    ReportGroup(ab_level_group, group);
}

}  // namespace brightmere
