/*
 * Sends events, ad revenue and milestones to the social network, and reads the campaign from its
 * deferred deep link. Init leads to InitCallback, which activates the app, asks for the link and
 * then runs the completion; the link arrives separately in DeepLinkCallback, which reports it
 * through AnalyticsManager and stores it for AttributionManager. Every send first checks that the
 * network has started, and drops the call if it has not.
 */
#include "sdk/analytics/facebook_platform.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/url.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "services/registry.h"
#include "services/social_network.h"
#include "services/value_text.h"

namespace brightmere::sdk {

using services::Call;
using services::SocialNetwork;

namespace {

constexpr std::string_view Tag = "FB";
constexpr const char* ValueKey = "value";
constexpr const char* Currency = "USD";

bool IsStarted() {
    return Call(&SocialNetwork::IsInitialized);
}

void SendMilestone(const std::string& eventName, std::string_view logLine) {
    // A milestone that comes too early is dropped without a log line; it is not queued.
    if (!IsStarted()) return;
    Call(&SocialNetwork::LogAppEvent, eventName, std::nullopt, {});
    ZoltLogger::Log(Tag, logLine);
}

/// Absent, and logged, when the parameter is missing or not a number.
std::optional<double> ValueOf(const std::string& eventName, const Dictionary& parameters) {
    const auto value = services::ParseNumber<double>(parameters.Get(ValueKey).Text());
    if (!value)
        Console::LogError(fmt::format("The \"{}\" of the event {} is not a number", ValueKey, eventName));
    return value;
}

void SendAdImpression(const std::string& eventName, const Dictionary& parameters) {
    if (const auto revenue = ValueOf(eventName, parameters)) {
        // Only the revenue and its currency are sent, under the network's own event name. The
        // event's other parameters are left out.
        Call(&SocialNetwork::LogAppEvent, "AdImpression", static_cast<float>(*revenue),
             {{"fb_currency", Currency}});
    }
}

/// A positive "value" leaves the parameters and becomes the amount that the network sums.
void SendAppEvent(const std::string& eventName, Dictionary parameters) {
    // With {"value": 0.5, "level": 3} the amount is 0.5 and only "level" remains a parameter. A
    // value of 0 or less stays among the parameters and no amount is sent, while one that is not a
    // number drops the whole event. The dictionary is a copy, so removing the value does not
    // affect the other adapters.
    std::optional<float> valueToSum;
    if (parameters.Contains(ValueKey)) {
        const auto value = ValueOf(eventName, parameters);
        if (!value) return;
        if (*value > 0) {
            valueToSum = static_cast<float>(*value);
            parameters.Remove(ValueKey);
        }
    }
    Call(&SocialNetwork::LogAppEvent, eventName, valueToSum, parameters);
}

}  // namespace

void FacebookPlatform::Init(Action onComplete) {
    // Stored first, because InitCallback uses it and may run before this method returns.
    onInitializeComplete = std::move(onComplete);
    if (IsStarted()) {
        InitCallback();
        return;
    }
    // The callback captures this adapter, which must therefore stay alive until the network
    // answers.
    Call(&SocialNetwork::Init, [this] { InitCallback(); }, [](bool /*isGameShown*/) {});
    ZoltLogger::Log("Social network app id: " + Call(&SocialNetwork::AppId));
}

void FacebookPlatform::InitCallback() const {
    // The network calls back on failure too. The completion is then not run, so whoever waits for
    // it must not rely on it arriving.
    if (!IsStarted()) {
        ZoltLogger::Log("The social network failed to start");
        return;
    }
    Call(&SocialNetwork::ActivateApp);
    ZoltLogger::Log("The social network has activated the app");
    FacebookCampaign();
    if (onInitializeComplete) onInitializeComplete();
}

void FacebookPlatform::FacebookCampaign() {
    if (IsStarted()) Call(&SocialNetwork::FetchDeferredAppLink, DeepLinkCallback);
}

void FacebookPlatform::DeepLinkCallback(const services::AppLink& link) {
    ZoltLogger::Log("Deep link target: " + link.targetUrl);
    ZoltLogger::Log("Deep link: " + link.url);
    const auto url = Url::Parse(link.targetUrl);
    if (!url || url->scheme != "analysis" || url->host != "authority") return;

    const auto decoded = DecodeQuery(url->query);
    // A malformed escape does not lose the campaign: the raw values are used, and the error is
    // reported further down, after the event.
    const TextMap query = decoded ? *decoded : ParseQueryString(url->query);
    TextMap source;
    Dictionary parameters;
    for (const char* name : {"campaign", "adset", "ad"}) {
        // A missing name is sent as the text "null", so the event and the listeners always get all
        // three entries.
        source[name] = query.contains(name) ? query.at(name) : "null";
        parameters.Set(name, source[name]);
    }
    // Keeps this event from the app-log and the second analytics services.
    parameters.Set(AppLogExcludeKey, true);

    AnalyticsManager::SendEvent("trafficsource", parameters);
    if (!decoded) AnalyticsManager::SendException(std::runtime_error("The deep link has a malformed escape"));
    // The whole link is stored, since GetCampaign parses it again. This comes before the
    // announcement, so that a listener asking for the campaign gets the new one.
    Preferences::SetString(AttributionManager::DeepLinkKey, link.targetUrl);
    ZoltEventHandler::AttributionChangeEvent(source);
}

void FacebookPlatform::SendEvent(const std::string& eventName, const Value& param) {
    // Replaces the base version, which would send a null as "param"; here a null gives an event
    // without parameters.
    Dictionary parameters = ParamUnlessNull(param);
    SendEvent(eventName, parameters);
}

void FacebookPlatform::SendEvent(const std::string& eventName, Dictionary& parameters) {
    if (!IsStarted()) return;
    if (eventName == "ad_impression") {
        SendAdImpression(eventName, parameters);
        return;
    }
    parameters.Remove(AppLogExcludeKey);
    // The loop writes into the dictionary shared by all adapters, so those called later see empty
    // text in place of null.
    for (auto& [name, value] : parameters) {
        if (value.IsNull()) value = "";
    }
    SendAppEvent(eventName, parameters);
}

void FacebookPlatform::SendLevelComplete() const {
    if (!IsStarted()) return;
    ZoltLogger::Log(Tag, "AchievedLevel");
    Call(&SocialNetwork::LogAppEvent, "fb_mobile_level_achieved", std::nullopt, {});
}

// The milestones here and below borrow the network's standard shopping events for ad activity. A
// cart or checkout event in its reports therefore stands for ads watched, not for goods bought.
void FacebookPlatform::SendDailyRewardVideoEvent() const {
    SendMilestone("fb_mobile_add_to_cart", "AddedToCart");
}

void FacebookPlatform::SendDailyInterstitialEvent() const {
    SendMilestone("fb_mobile_add_to_wishlist", "AddedToWishlist");
}

void FacebookPlatform::SendInterstitialShow() const {
    SendMilestone("fb_mobile_add_payment_info", "AddedPaymentInfo");
}

void FacebookPlatform::SendRewardedAdShow() const {
    SendMilestone("fb_mobile_initiated_checkout", "InitiatedCheckout");
}

void FacebookPlatform::SendIAAAdEvent(float price) const {
    // The remote switch defaults to false, so ad revenue is reported as a purchase only where the
    // configuration turns it on.
    if (!IsStarted() || !FirebaseRemoteConfig::GetBoolValue(RemoteKeys::fb_ads_to_purchase, false)) return;
    Call(&SocialNetwork::LogPurchase, price, Currency, {});
    ZoltLogger::Log(Tag, fmt::format("Purchase {}", price));
}

}  // namespace brightmere::sdk
