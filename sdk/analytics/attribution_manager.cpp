/*
 * Starts the attribution service and forwards conversions, revenue and the push token to it.
 * Initialize creates a scene object whose handle serves both as the owner of the hub subscriptions
 * and as the sign that the service has started; the forwarding methods check it first. The
 * campaign is read from the preferences alone, and the token has its own small state so that an
 * early one can wait.
 */
#include "sdk/analytics/attribution_manager.h"

#include <array>
#include <charconv>

#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "sdk/analytics/zoltamo_apps_flyer_obj.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/url.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_sdk.h"
#include "sdk/core/zoltamo_settings.h"
#include "services/attribution.h"
#include "services/registry.h"

namespace brightmere::sdk {

using services::Attribution;
using services::Call;

namespace {

/// What the attribution service knows our ad mediation by.
constexpr const char* MediationNetwork = "ad_mediation";

// Empty until Initialize, and the only thing that IsInitialized looks at.
Handle<ZoltamoAppsFlyerObj> AttributionInstance;
bool isNotificationTokenSent = false;
std::string notificationToken;

/// Never with an exponent, which the revenue of one banner would otherwise get.
std::string DecimalText(double value) {
    // Fixed notation can be long: the largest double has 309 digits, and the smallest positive one
    // takes 326 characters.
    constexpr size_t LongestDouble = 330;
    std::array<char, LongestDouble> text{};
    return {text.data(),
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

}  // namespace

void AttributionManager::Initialize() {
    const ZoltamoSettings& settings = ZoltamoSettings::Instance();
    // A second pass would subscribe the handlers again, and each event would then be reported
    // twice.
    if (settings.AndroidAppsFlyerDevKey.empty() || IsInitialized()) return;

    // The object must exist before the subscriptions, since each one is tied to it.
    AttributionInstance = SceneObject::Create("ZoltamoAppsFlyerObj").AddComponent<ZoltamoAppsFlyerObj>();
    ZoltEventHandler::OnAdTrackEvent.Subscribe(*AttributionInstance, AdTrackEvent);
    ZoltEventHandler::OnTrackEvent.Subscribe(*AttributionInstance, TrackEvent);
    ZoltEventHandler::OnTrackRevenueEvent.Subscribe(*AttributionInstance, TrackRevenueEvent);
    ZoltEventHandler::OnAdditionalDataSet.Subscribe(*AttributionInstance, OnAdditionalDataSet);
    ZoltamoAppsFlyerObj::Initialize(settings.AndroidAppsFlyerDevKey, settings.IOSAppId,
                                    ZoltamoSdk::IsDebugMode());
}

bool AttributionManager::IsInitialized() {
    return static_cast<bool>(AttributionInstance);
}

std::string AttributionManager::GetCampaign() {
    // A stored deep link takes precedence even when it names no campaign: the result is then
    // "organic", not the attributed campaign.
    if (!Preferences::HasKey(DeepLinkKey)) return Preferences::GetString(CampaignKey, Organic);
    const std::string query = Url::Parse(Preferences::GetString(DeepLinkKey)).value_or(Url()).query;
    // A query with a malformed escape cannot be decoded, so its raw values are used. With
    // "campaign=summer&ad=x" the result is "summer" either way.
    const TextMap values = DecodeQuery(query).value_or(ParseQueryString(query));
    return values.contains("campaign") ? values.at("campaign") : Organic;
}

std::string AttributionManager::GetAppsFlyerId() {
    return IsInitialized() ? Call(&Attribution::UserId) : "";
}

void AttributionManager::TrackEvent(const std::string& token) {
    if (IsInitialized()) Call(&Attribution::SendEvent, token, {});
}

void AttributionManager::TrackRevenueEvent(const std::string& token, const std::string& currency,
                                           double value) {
    if (!IsInitialized()) return;
    // The amount travels as text, hence DecimalText: 0.00001 stays "0.00001" and does not become
    // "1e-05".
    Call(&Attribution::SendEvent, token, {{"af_currency", currency}, {"af_revenue", DecimalText(value)}});
}

void AttributionManager::AdTrackEvent(const std::string& unitId, const std::string& adType, double revenue,
                                      const std::string& network, const std::string& placement) {
    if (!IsInitialized()) return;
    const TextMap parameters{{"country", StatusManager::GetCountry()},
                             {"ad_unit", unitId},
                             {"ad_type", adType},
                             {"placement", placement}};
    // The currency is fixed, so callers must pass the revenue in US dollars.
    Call(&Attribution::LogAdRevenue, {network, MediationNetwork, "USD", revenue}, parameters);
}

void AttributionManager::OnAdditionalDataSet(const TextMap& data) {
    if (IsInitialized()) Call(&Attribution::SetAdditionalData, data);
}

void AttributionManager::SendNotificationToken(const std::string& token) {
    // Nothing to do once a token has gone out, or while there is neither a new nor a waiting one.
    if (isNotificationTokenSent || (token.empty() && notificationToken.empty())) return;
    if (!IsInitialized()) {
        // A call without a token must not erase the one that is waiting.
        if (!token.empty()) notificationToken = token;
        return;
    }
    ZoltLogger::Log(ZoltamoAppsFlyerObj::TAG, "Sending the notification token");
    // A waiting token is preferred to the argument, so a call without arguments after the start is
    // enough to deliver it.
    Call(&Attribution::UpdateUninstallToken, notificationToken.empty() ? token : notificationToken);
    isNotificationTokenSent = true;
}

std::vector<uint8_t> AttributionManager::ConvertHexStringToByteArray(std::string_view hex) {
    // "0aff" gives the bytes 10 and 255. The size is halved rounding down, so an odd last digit is
    // not read.
    std::vector<uint8_t> bytes(hex.size() / 2);
    const char* pair = hex.data();
    for (uint8_t& byte : bytes) {
        // Both characters must be consumed. In "4g" parsing stops after the 4, and the whole
        // result is discarded, including the bytes already converted.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return {};
        pair += 2;
    }
    return bytes;
}

namespace testing {

void ResetAttributionManager() {
    // Clearing the handle makes IsInitialized false, so the next Initialize runs in full.
    AttributionInstance = nullptr;
    isNotificationTokenSent = false;
    notificationToken.clear();
}

}  // namespace testing

}  // namespace brightmere::sdk
