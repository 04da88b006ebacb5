/*
 * Starts the SDK once, sets up the ads when it reports ready, and records the player's activity at
 * start and on each return to the foreground. OnStart leads through Initialize to InitSDK, which
 * subscribes the static handlers to SDK events. OnSdkReady comes by callback and creates the ad
 * configuration that UpdateAdConfig refreshes. A pause stores the login time and the level's
 * progress.
 */
#include "flow/sdk_glue/game_manager.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "flow/sdk_glue/remote_controller.h"
#include "framework/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/level_manager.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/core/notification_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_sdk.h"

namespace brightmere {
namespace {

/// 2026061 for the 61st day of 2026.
int YearDayKey(DateTime time) {
    using namespace std::chrono;
    const year thisYear = DateOf(time).year();
    // The floor drops the time of day. For 2 March 2026 it leaves 31 + 28 + 1 = 60 days, and 2026
    // * 1000 + 60 + 1 gives 2026061. Three digits hold up to day 366, so the keys of two years
    // never overlap.
    const days sinceNewYear = floor<days>(time) - local_days{thisYear / January / 1};
    return static_cast<int>(thisYear) * 1000 + static_cast<int>(sinceNewYear.count()) + 1;
}

}  // namespace

void GameManager::OnStart() {
    sdk::ZoltLogger::SetVerboseLogging(DataManager::DebugMode());
    CheckCrossDay();
    Initialize();
}

void GameManager::Initialize() {
    if (_isInitialized) return;
    sdk::ZoltLogger::Log("[GameManager] Initializing...");
    // Set before the SDK is started, so a call that arrives during the start returns at once.
    _isInitialized = true;
    InitSDK();
    sdk::ZoltLogger::Log("[GameManager] Initialized.");
}

void GameManager::InitSDK() {
    using sdk::ZoltEventHandler;
    // The SDK raises this one inside its start, and never again.
    ZoltEventHandler::OnNotificationInitializedEvent.Subscribe(*this, OnNotificationInitializedEvent);
    sdk::ZoltamoSdk::SetDebugMode(DataManager::DebugMode());
    ZoltEventHandler::OnPublicParamsEvent.Subscribe(*this, PublicParamsEvent);
    ZoltEventHandler::OnShowRateReviewFlowEvent.Subscribe(*this, OnShowRateDialog);
    // The callback may come after this object is gone, so it keeps a handle and checks it instead
    // of capturing `this`.
    sdk::ZoltamoSdk::Initialize(DataManager::DebugMode(), [self = Handle<GameManager>(this)] {
        if (self) self->OnSdkReady();
    });
    // Called straight after the SDK start, and so within the frame that
    // RemoteController::Initialize requires.
    RemoteController::Initialize();
}

void GameManager::OnSdkReady() {
    config = std::make_shared<sdk::AdSdkConfig>();
    config->bannerPosition = sdk::AdPosition::Bottom;
    // The configuration must exist by now, or this call would do nothing, and it must hold the cap
    // before the ad manager receives it.
    UpdateAdConfig();
    sdk::AdManager::Initialize(config);
    AnalyticController::TrackLoading(LoadingStep::SdkReady);
}

void GameManager::UpdateAdConfig() {
    // A call before the SDK is ready is dropped without loss, because OnSdkReady reads the value
    // again.
    if (config) config->frequencyCapping = static_cast<float>(RemoteController::InterAdCD());
}

void GameManager::PublicParamsEvent(sdk::Dictionary& paramDict) {
    paramDict.AddIfAbsent("level_id", DataManager::LevelId());
    paramDict.AddIfAbsent("resource_magic", DataManager::GetBoosterCount(ItemType::MagicWand));
    paramDict.AddIfAbsent("resource_clear", DataManager::GetBoosterCount(ItemType::Broom));
    paramDict.AddIfAbsent("resource_magnet", DataManager::GetBoosterCount(ItemType::Magnet));
}

void GameManager::OnShowRateDialog() {
    UIManager::Instance().ShowUI(UIData::RateDialog);
}

void GameManager::OnNotificationInitializedEvent() {
    sdk::NotificationManager::RequestPermission([](sdk::PermissionResult result) {
        sdk::ZoltLogger::Log(fmt::format("Message, RequestPermission {}", sdk::ToString(result)));
    });
}

void GameManager::CheckCrossDay() {
    DataManager::RecordUserActivity();
    const int today = YearDayKey(LocalDateTimeNow());
    // Compares for a difference and not for a later day, so a clock set back to yesterday is also
    // stored as a new day.
    if (today == Preferences::GetInt(DataKey::LastGameTime)) return;
    Preferences::SetInt(DataKey::LastGameTime, today);
    Console::Log(fmt::format("Checking cross day...{}", today));
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return CheckCrossDay();
    // A time that was never stored reads as the present, so it must be read first, and a tie must count.
    const DateTime lastLogin = DataManager::LastLoginTime();
    // A clock set back does not move the stored time back: with 12:00 stored and 11:00 now,
    // nothing is written.
    if (const DateTime now = LocalDateTimeNow(); now >= lastLogin) DataManager::SetLastLoginTime(now);
    if (LevelManager* level = LevelManager::Instance()) level->TrySaveLevelProgress();
}

}  // namespace brightmere
