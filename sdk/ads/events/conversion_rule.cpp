/*
 * Keeps the state of a conversion rule in three preferences keyed by its event name: how often it
 * fired, the period its counters last started in, and its progress as a count or a sum.
 * CheckEventConfig has to come first, since it starts the counters again when due; then progress
 * is added, then CountFiring is called, and the event is sent only if that returns true.
 */
#include "sdk/ads/events/conversion_rule.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/preference_counter.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/events/event_const.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_preference.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_event_handler.h"

namespace brightmere::sdk {
namespace {

std::string FrequencyKey(const EventConfig& rule) {
    return fmt::format(EventConst::FREQUENCY_KEY, rule.event_name);
}

std::string TimesKey(const EventConfig& rule) {
    return fmt::format(EventConst::TIMES_KEY, rule.event_name);
}

std::string ValueKey(const EventConfig& rule) {
    return fmt::format(EventConst::VALUE_KEY, rule.event_name);
}

int PeriodIndex(const EventConfig& rule) {
    // Period 0 would divide by zero. With 24, hours 24 to 47 give index 1.
    return rule.event_reset_period == 0 ? 0 : StatusManager::Hours() / rule.event_reset_period;
}

bool IsInWindow(const EventConfig& rule) {
    // The defaults 0 and -1 land here: no window, so no limit.
    if (rule.time_begin >= rule.time_end) return true;
    return rule.is_date ? StatusManager::InDayRange(rule.time_begin, rule.time_end)
                        : StatusManager::InHoursRange(rule.time_begin, rule.time_end);
}

bool HasBeenSent(const EventConfig::PreEvent& needed) {
    return AnalyticsPreference::GetEventCount(needed.event_name) >= needed.send_threshold;
}

bool HasFilled(const EventConfig::PreFillEcpm& needed) {
    return AnalyticsPreference::GetAdFillEcpmCount(needed.format, needed.ecpm) >= needed.threshold;
}

}  // namespace

bool CheckEventConfig(const EventConfig& rule) {
    if (rule.event_name.empty() || !IsInWindow(rule)) return false;
    ResetInNewPeriod(rule);
    // The period is renewed before this test, so a single rule can fire again in a new one. After
    // a firing with event_reset_sent, the counters stay until the next check clears them here.
    if (Preferences::GetInt(FrequencyKey(rule)) > 0) {
        if (rule.is_single) return false;
        if (rule.event_reset_sent) Reset(rule);
    }
    return std::ranges::all_of(rule.pre_events, HasBeenSent) && std::ranges::all_of(rule.pre_ecpm, HasFilled);
}

void Reset(const EventConfig& rule) {
    Preferences::SetInt(TimesKey(rule), PeriodIndex(rule));
    Preferences::DeleteKey(FrequencyKey(rule));
    Preferences::DeleteKey(ValueKey(rule));
}

void ResetInNewPeriod(const EventConfig& rule) {
    if (rule.event_reset_period > 0 && Preferences::GetInt(TimesKey(rule)) != PeriodIndex(rule)) Reset(rule);
}

bool TakesFormat(const EventConfig& rule, std::string_view format) {
    // A substring search, so a format whose name is part of a listed one also passes.
    return rule.ad_format.empty() || rule.ad_format.find(format) != std::string::npos;
}

int AddCount(const EventConfig& rule) {
    // The same key holds a whole number here and a float in AddRevenue, so one event name should
    // serve only one of them.
    IncrementPreference(ValueKey(rule));
    return Preferences::GetInt(ValueKey(rule));
}

double AddRevenue(const EventConfig& rule, double revenue) {
    // In single precision, like the thresholds: a revenue of exactly a threshold must reach it.
    const float total = Preferences::GetFloat(ValueKey(rule)) + static_cast<float>(revenue);
    Preferences::SetFloat(ValueKey(rule), total);
    return total;
}

void ClearRevenue(const EventConfig& rule) {
    // Unlike Reset, this leaves the firing count and the period, so is_single still holds.
    Preferences::SetFloat(ValueKey(rule), 0);
}

bool CountFiring(const EventConfig& rule) {
    // Counted before the hidden test, so is_single works for hidden rules too.
    IncrementPreference(FrequencyKey(rule));
    if (rule.is_hide) AnalyticsPreference::SetEventCount(rule.event_name);
    return !rule.is_hide;
}

void SendEvent(const EventConfig& rule, bool exclude) {
    if (exclude) {
        SendAdEvent(rule.event_name);
    } else {
        AnalyticsManager::SendEvent(rule.event_name);
    }
    if (!rule.af_event_name.empty()) ZoltEventHandler::TrackEvent(rule.af_event_name);
}

void SendRevenueEvent(const EventConfig& rule, double revenue, const std::string& currency) {
    // The rate applies to a rule's own value as well: a rate of 0.5 turns 0.02 into 0.01.
    const double value = rule.value_rate * revenue;
    SendAdEvent(rule.event_name, {{"currency", currency}, {"value", value}});
    if (!rule.af_event_name.empty()) ZoltEventHandler::TrackRevenueEvent(rule.af_event_name, currency, value);
}

}  // namespace brightmere::sdk
