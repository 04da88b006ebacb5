/*
 * Decides when conversion events fire. A rule-based trigger asks RulesOf for its family, which is
 * parsed from the remote text if still empty, puts the rules through CheckEventConfig, compares
 * value or progress with the threshold where the family has one, and lets CountFiring settle
 * whether the event is sent or only counted. Progress is stored in the preferences; the parsed
 * rules and the day's flags live in memory here. The active-day and full-screen events use no rule
 * list and follow paths of their own.
 */
#include "sdk/ads/events/conversion_events.h"

#include <array>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/ads/ad_records.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/conversion_rule.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_preference.h"
#include "sdk/analytics/facebook_platform.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/record_reader.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {
namespace {

using Rules = std::vector<EventConfig>;

constexpr int HoursPerDay = 24;

/// An empty list is a family that is still to be read.
std::map<EventType, Rules> eventDict;
std::optional<ActiveConfig> activeConfig;

/// The day's events that are still to be sent.
struct DayFlags {
    bool activeEventStatus = StatusManager::OpenedNewActiveDay();
    bool conActiveEventStatus = StatusManager::ExtendedConsecutiveDays();
};

/// Read from the status on first use.
std::optional<DayFlags> dayFlags;

// TriggerActiveEvent lowers these flags after sending, so a second call in the run does not send
// the day's event again.
DayFlags& Day() {
    if (!dayFlags) dayFlags.emplace();
    return *dayFlags;
}

// The reference points into eventDict, so the rules must not be cleared while a trigger loops over
// them.
const Rules& RulesOf(EventType family) {
    ConversionEvents::InitializeEventConfig();
    return eventDict[family];
}

double OwnValueOr(const EventConfig& rule, double revenue) {
    return rule.event_value > 0 ? rule.event_value : revenue;
}

/// A rule with a value of its own is sent as revenue. False when the rule is hidden.
bool Fire(const EventConfig& rule, bool exclude) {
    if (!CountFiring(rule)) return false;
    if (rule.event_value > 0) {
        SendRevenueEvent(rule, rule.event_value, ConversionEvents::Currency);
    } else {
        SendEvent(rule, exclude);
    }
    return true;
}

void TellSocialNetwork(const EventConfig& rule) {
    const FacebookPlatform* social = AnalyticsManager::FB();
    if (!social) return;
    if (rule.fb_map_event == "AddedToWishlist") social->SendDailyInterstitialEvent();
    if (rule.fb_map_event == "AddedToCart") social->SendDailyRewardVideoEvent();
}

/// The full-screen impressions of the current 24 hours since the first open, this one included.
int CountFullscreenImpression() {
    // A makeshift rule with just a name and a period, enough for the shared counters: at hour 30
    // the period index is 30 / 24 = 1, and at hour 48 it becomes 2 and the count starts again.
    const EventConfig daily{.event_name = EventConst::DailyFullScreenIAP, .event_reset_period = HoursPerDay};
    ResetInNewPeriod(daily);
    return AddCount(daily);
}

}  // namespace

void ConversionEvents::InitializeEventConfig() {
    constexpr std::array Sources{
        std::pair{EventType::tCPA, &FirebaseRemoteConfig::tCPA},
        std::pair{EventType::tROAS, &FirebaseRemoteConfig::tROAS},
        std::pair{EventType::Accrue, &FirebaseRemoteConfig::Accrue},
        std::pair{EventType::Session, &FirebaseRemoteConfig::Session},
        std::pair{EventType::Impression, &FirebaseRemoteConfig::Impression},
    };
    try {
        for (const auto& [family, remoteText] : Sources) {
            if (!eventDict[family].empty()) continue;
            if (const std::string text = remoteText(); !text.empty())
                eventDict[family] = RecordReader::Parse<Rules>(text);
        }
    } catch (const std::runtime_error& error) {
        ZoltLogger::LogError(fmt::format("Parse event remote config failed. {}", error.what()));
    }
}

void ConversionEvents::OnConfigUpdated() {
    // The active-day names and the day's flags are kept; only the rule lists are read anew.
    eventDict.clear();
}

void ConversionEvents::TriggerRemoteConfigEvents() {
    if (Day().activeEventStatus) TriggerActiveEvent(false);
    if (Day().conActiveEventStatus) TriggerActiveEvent(true);
    TriggerSessionEvent();
}

void ConversionEvents::TriggerActiveEvent(bool consecutive) {
    if (const std::string text = FirebaseRemoteConfig::Active(); !activeConfig && !text.empty()) {
        activeConfig = RecordReader::TryParse<ActiveConfig>(text, RemoteKeys::active_event_config);
    }
    if (!activeConfig) return;

    const int lastDay =
        consecutive ? activeConfig->consecutive_days_threshold : activeConfig->accrue_days_threshold;
    const int days = consecutive ? StatusManager::ConsecutiveActiveDays() : StatusManager::ActiveDays();
    const auto& names =
        consecutive ? activeConfig->gg_consecutive_event_name : activeConfig->gg_accrue_event_name;
    // The last two tests keep the index below in range: with three names, active days 1 to 3 pass
    // and day 4 returns. Returning here leaves the flag raised.
    if (StatusManager::Days() > lastDay || days < 1 || days > std::ssize(names)) return;

    const std::string& name = names[static_cast<size_t>(days - 1)];
    if (name.empty()) return;
    SendAdEvent(name);
    (consecutive ? Day().conActiveEventStatus : Day().activeEventStatus) = false;
}

void ConversionEvents::TriggerSessionEvent() {
    for (const EventConfig& rule : RulesOf(EventType::Session)) {
        if (CheckEventConfig(rule) && CountFiring(rule)) SendEvent(rule, true);
    }
}

void ConversionEvents::TriggerImpressionEvent(std::string_view ad_format, double revenue,
                                              const std::string& currency) {
    for (const EventConfig& rule : RulesOf(EventType::Impression)) {
        if (!CheckEventConfig(rule) || !TakesFormat(rule, ad_format)) continue;
        // In the threshold's single precision, so that a revenue of exactly the threshold reaches it.
        if (static_cast<float>(revenue) < rule.thresold_float) continue;
        if (CountFiring(rule)) SendRevenueEvent(rule, OwnValueOr(rule, revenue), currency);
    }
}

void ConversionEvents::TriggerTcpaEvent(double value) {
    for (const EventConfig& rule : RulesOf(EventType::tCPA)) {
        // Revenue is added only while the gate is open, and a firing does not clear the total:
        // with a threshold of 0.5, revenues of 0.25, 0.25 and 0.1 fire at the second and again at
        // the third, unless is_single or event_reset_sent is set.
        if (CheckEventConfig(rule) && AddRevenue(rule, value) >= rule.thresold_float) Fire(rule, true);
    }
}

void ConversionEvents::TriggerTroasEvent(std::string_view ad_format, double value) {
    for (const EventConfig& rule : RulesOf(EventType::tROAS)) {
        if (!CheckEventConfig(rule) || !TakesFormat(rule, ad_format)) continue;
        const double total = AddRevenue(rule, value);
        if (total < rule.thresold_float) continue;
        // Cleared before the firing is counted, so a hidden rule starts over too. The excess is
        // sent, not carried over: at a threshold of 0.5, revenues of 0.25 and 0.375 report 0.625,
        // and the next sum begins at 0.
        ClearRevenue(rule);
        if (CountFiring(rule)) SendRevenueEvent(rule, OwnValueOr(rule, total), Currency);
    }
}

void ConversionEvents::TriggerFbAdsToPurchaseEvent(float revenue) {
    if (!FirebaseRemoteConfig::GetBoolValue(RemoteKeys::fb_ads_to_purchase, false)) return;
    if (const FacebookPlatform* social = AnalyticsManager::FB()) social->SendIAAAdEvent(revenue);
}

void ConversionEvents::TriggerAccrueEvent(AccrueEventId id) {
    for (const EventConfig& rule : RulesOf(EventType::Accrue)) {
        if (rule.id != ToString(id) || !CheckEventConfig(rule)) continue;
        // With thresold_int 3 the third call fires, and so does each later one; event_reset_sent
        // makes the fourth count from 1 again, and is_single stops it at the gate.
        if (AddCount(rule) >= rule.thresold_int && Fire(rule, false)) TellSocialNetwork(rule);
    }
}

void ConversionEvents::TriggerLevelEvent(AccrueEventId id, int levelId) {
    for (const EventConfig& rule : RulesOf(EventType::Accrue)) {
        if (rule.id != ToString(id) || !CheckEventConfig(rule)) continue;
        // Matches one level exactly and keeps no progress, so a second call with that id fires
        // again unless is_single is set.
        if (rule.is_id && levelId == rule.thresold_int) Fire(rule, false);
    }
}

void ConversionEvents::TriggerFullscreenIAPEvent(double revenue, const std::string& currency) {
    if (!Preferences::HasKey(EventConst::DailyFullScreenIAP)) {
        // With a limit of 5, the first four impressions of a period return here; the fifth stores
        // the mark and is sent, and from then on the counting is skipped.
        if (CountFullscreenImpression() < FirebaseRemoteConfig::FullscreenIAP()) return;
        Preferences::SetInt(EventConst::DailyFullScreenIAP, 1);
    }
    SendAdEvent(EventConst::DailyFullScreenIAP, {{"currency", currency}, {"value", revenue}});
}

void ConversionEvents::CountFill(int formatIndex, double revenue) {
    const auto ecpm = static_cast<float>(EcpmOf(revenue));
    std::set<float> counted;
    for (const EventConfig& rule : RulesOf(EventType::tROAS)) {
        for (const EventConfig::PreFillEcpm& floor : rule.pre_ecpm) {
            // The insert comes last, so a floor is marked only when its format matches and the
            // fill reaches it. With floors 5, 10 and 20, an eCPM of 12 counts at 5 and 10, once
            // each even if two rules name them.
            if (floor.format != formatIndex || ecpm < floor.ecpm || !counted.insert(floor.ecpm).second)
                continue;
            AnalyticsPreference::SetAdFillEcpmCount(formatIndex, floor.ecpm);
            ZoltLogger::Log(fmt::format("Ad {} set to ecpm {}", formatIndex, floor.ecpm));
        }
    }
}

namespace testing {

void ResetConversionEvents() {
    eventDict.clear();
    activeConfig.reset();
    dayFlags.reset();
}

}  // namespace testing

}  // namespace brightmere::sdk
