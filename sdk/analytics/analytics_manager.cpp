/*
 * Fans analytics calls out to several platforms, and holds events and user properties back until
 * the main one is ready. Initialize moves `state` to Starting and starts the platforms; when
 * Firebase reports ready, OnMainPlatformReady moves it to Started and replays both caches through
 * the public methods. From then on ForEachPlatform passes calls to those in m_platforms, which
 * fills up as platforms join. Attribution starts on its own condition, once the two optional
 * services are each ready or known to be unconfigured.
 */
#include "sdk/analytics/analytics_manager.h"

#include <fmt/format.h>

#include "sdk/analytics/app_log_platform.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/analytics/facebook_platform.h"
#include "sdk/analytics/firebase_platform.h"
#include "sdk/analytics/guarded.h"
#include "sdk/analytics/pre_start_cache.h"
#include "sdk/analytics/thinking_data_platform.h"
#include "sdk/core/conversion_hooks.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_sdk.h"
#include "sdk/core/zoltamo_settings.h"

namespace brightmere::sdk {

namespace {

// Outside the tests the state only moves forward. Starting lasts until Firebase reports ready, and
// events sent during it are still cached.
enum class State { NotStarted, Starting, Started };

State state = State::NotStarted;
PreStartCache CachedEventList(AnalyticsManager::CACHED_EVENT_KEY, "eventName", "parameters");
PreStartCache CachedPropertyList(AnalyticsManager::CACHED_PROPERTY_KEY, "propertyName", "propertyValue");

AppLogPlatform appLogPlatform;
ThinkingDataPlatform thinkingDataPlatform;
FirebasePlatform firebasePlatform;
FacebookPlatform m_facebookPlatform;
/// Those that receive calls. The two that honour the exclusion key join first, so they see it before the
/// other two remove it.
std::vector<AnalyticsPlatform*> m_platforms;

/// Attribution passes on the ids of these two services, so it waits for each that is configured.
bool isAppLogReady = false;
// Starts as false so that an early answer from the app log cannot start attribution before this
// service has been looked at.
bool isThinkingDataReady = false;

/// Does nothing before the start.
void ForEachPlatform(const std::function<void(AnalyticsPlatform&)>& call) {
    // Calls that must survive the wait have to be cached by the caller, as they are dropped here
    // without a trace.
    if (state != State::Started) return;
    for (AnalyticsPlatform* platform : m_platforms) Guarded([&] { call(*platform); });
}

// The dictionary is wrapped in a Value so that events and properties fit the same cache of name
// and value. Members() unwraps it on replay.
void CacheEvent(std::string_view eventName, const Dictionary& parameters) {
    CachedEventList.Append({std::string(eventName), Value(parameters)});
    ZoltLogger::Log(fmt::format("CacheEvent {}", eventName));
}

void CacheUserProperty(std::string_view name, const Value& value) {
    CachedPropertyList.Append({std::string(name), value});
    ZoltLogger::Log(fmt::format("CacheUserProperty {}: {}", name, value.Text()));
}

// Each platform gets a fresh copy, so a key that one of them removes is still there for the next.
// The SendEvent overloads that take a dictionary share one copy instead.
void SendSeparateCopies(std::string_view eventName, const Dictionary& parameters) {
    if (state != State::Started) CacheEvent(eventName, parameters);
    ForEachPlatform([&](AnalyticsPlatform& platform) {
        Dictionary copy = parameters;
        platform.SendEvent(std::string(eventName), copy);
    });
}

void InitializeAppsflyer() {
    ZoltLogger::Log(ZoltamoSdk::TAG, fmt::format("App log ready: {}, second analytics ready: {}",
                                                 isAppLogReady, isThinkingDataReady));
    if (isAppLogReady && isThinkingDataReady) ZoltamoSdk::InitializeAppsflyer();
}

void Start(AnalyticsPlatform& platform, const Action& onReady) {
    Guarded([&] { platform.Init(onReady); });
}

// `isReady` must refer to a variable that outlives the call, as the callback writes to it later;
// both callers pass file-level flags. An empty `appId` counts as ready at once, so attribution
// does not wait for a service that will never answer.
void StartIfConfigured(AnalyticsPlatform& platform, const std::string& appId, bool& isReady) {
    isReady = appId.empty();
    if (isReady) return;
    Start(platform, [&isReady] {
        isReady = true;
        InitializeAppsflyer();
    });
    // Joins without waiting for its own ready callback, unlike Firebase and Facebook, which join
    // from theirs.
    m_platforms.push_back(&platform);
}

void OnMainPlatformReady(const Action& onInitializeComplete) {
    m_platforms.push_back(&firebasePlatform);
    // Must precede the replay: while the state is still Starting, SendEvent and UserProperty would
    // put each entry back into the cache. The replay reaches the platforms that have joined by
    // this point.
    state = State::Started;
    for (const auto& [name, parameters] : CachedEventList.TakeAll())
        AnalyticsManager::SendEvent(name, parameters.Members());
    for (const auto& [name, value] : CachedPropertyList.TakeAll())
        AnalyticsManager::UserProperty(name, value);
    // Called after the replay, so that whatever the listener sends comes after the cached entries.
    if (onInitializeComplete) onInitializeComplete();
}

}  // namespace

void AnalyticsManager::Initialize(Action onInitializeComplete) {
    // A repeated call returns here, and its handler is never called.
    if (state != State::NotStarted) return;
    // Set before any platform starts, because a ready callback that runs inside Init already moves
    // the state to Started, which a later assignment would undo.
    state = State::Starting;
    StatusManager::SessionStart();

    Start(firebasePlatform, std::bind_front(OnMainPlatformReady, std::move(onInitializeComplete)));
    Start(m_facebookPlatform, [] { m_platforms.push_back(&m_facebookPlatform); });
    const ZoltamoSettings& settings = ZoltamoSettings::Instance();
    StartIfConfigured(appLogPlatform, settings.AndroidAppLogAppId, isAppLogReady);
    StartIfConfigured(thinkingDataPlatform, settings.AndroidThinkingAppID, isThinkingDataReady);
    // Needed for when neither service is configured: both flags are true by now, but no callback
    // will come to start attribution.
    InitializeAppsflyer();
}

bool AnalyticsManager::IsInitialized() {
    return state == State::Started;
}

// The platforms work on the caller's own dictionary, one after another. What one removes is gone
// for those after it, and for the caller too.
void AnalyticsManager::SendEvent(std::string_view eventName, Dictionary& parameters) {
    if (!IsInitialized()) CacheEvent(eventName, parameters);
    ForEachPlatform(
        [&](AnalyticsPlatform& platform) { platform.SendEvent(std::string(eventName), parameters); });
}

void AnalyticsManager::SendEvent(std::string_view eventName, const Dictionary& parameters) {
    // One copy for all platforms: the caller's dictionary stays as it was, while changes still
    // pass from platform to platform.
    Dictionary shared = parameters;
    SendEvent(eventName, shared);
}

void AnalyticsManager::SendValueEvent(const std::string& eventName, const Value& param) {
    // The cache takes dictionaries, so the bare value is stored under "param" and is replayed as a
    // dictionary event.
    if (!IsInitialized()) CacheEvent(eventName, {{"param", param}});
    ForEachPlatform([&](AnalyticsPlatform& platform) { platform.SendEvent(eventName, param); });
}

void AnalyticsManager::SendEvent(std::string_view eventName, std::string_view parameterName,
                                 const Value& value) {
    SendSeparateCopies(eventName, {{std::string(parameterName), value}});
}

void AnalyticsManager::SendEvent(std::string_view eventName) {
    SendSeparateCopies(eventName, {});
}

void AnalyticsManager::UserProperty(std::string_view name, const Value& value) {
    if (!IsInitialized()) CacheUserProperty(name, value);
    ForEachPlatform([&](AnalyticsPlatform& platform) { platform.UserProperty(std::string(name), value); });
}

void AnalyticsManager::UserPropertyOnce(std::string_view name, const Value& value) {
    if (!IsInitialized()) CacheUserProperty(name, value);
    ForEachPlatform(
        [&](AnalyticsPlatform& platform) { platform.UserPropertyOnce(std::string(name), value); });
}

// Not cached, and neither are the exception and currency calls below: before the state is Started
// they reach no platform.
void AnalyticsManager::SetUserId(const std::string& userId) {
    ForEachPlatform([&](AnalyticsPlatform& platform) { platform.SetUserId(userId); });
}

void AnalyticsManager::SendException(const std::exception& error) {
    ForEachPlatform([&](AnalyticsPlatform& platform) { platform.SendException(error); });
}

void AnalyticsManager::EarnVirtualCurrency(const std::string& currencyName, int amount,
                                           const std::string& type, const std::string& cart) {
    ForEachPlatform(
        [&](AnalyticsPlatform& platform) { platform.EarnVirtualCurrency(currencyName, amount, type, cart); });
}

void AnalyticsManager::SpendVirtualCurrency(const std::string& currencyName, int amount,
                                            const std::string& type, const std::string& cart) {
    ForEachPlatform([&](AnalyticsPlatform& platform) {
        platform.SpendVirtualCurrency(currencyName, amount, type, cart);
    });
}

// Goes to ConversionHooks whatever the state, as does LevelComplete, with no cache and no platform
// list involved.
void AnalyticsManager::SetABUserProperty(const std::string& eventName, const std::string& parameterName,
                                         const std::string& experimentKey, const std::string& value) {
    ConversionHooks::ABUserProperty(eventName, parameterName, experimentKey, value);
}

void AnalyticsManager::LevelComplete(int levelId) {
    ConversionHooks::HandleLevelSuccessEvent(levelId);
}

// Not null from Initialize on, which can be before the platform has reported ready and joined
// m_platforms.
FacebookPlatform* AnalyticsManager::FB() {
    return state == State::NotStarted ? nullptr : &m_facebookPlatform;
}

// The span views the live vector, so it must not be kept: a platform that joins later can move the
// storage.
std::span<AnalyticsPlatform* const> AnalyticsManager::Platforms() {
    return m_platforms;
}

namespace testing {

// Puts back every file-level variable above and the app log's static callback. A new one has to be
// added here too, or its value carries over from one test to the next.
void ResetAnalyticsManager() {
    state = State::NotStarted;
    CachedEventList = PreStartCache(AnalyticsManager::CACHED_EVENT_KEY, "eventName", "parameters");
    CachedPropertyList =
        PreStartCache(AnalyticsManager::CACHED_PROPERTY_KEY, "propertyName", "propertyValue");
    appLogPlatform = {};
    thinkingDataPlatform = {};
    firebasePlatform = {};
    m_facebookPlatform = {};
    m_platforms.clear();
    isAppLogReady = false;
    isThinkingDataReady = false;
    AppLogPlatform::InitializeComplete = {};
}

}  // namespace testing

}  // namespace brightmere::sdk
