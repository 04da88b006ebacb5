// One conversion rule at work: its gate, its counters in the preferences, and its ways of being sent.
#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/events/event_config.h"

namespace brightmere::sdk {

/// Whether the rule may fire now. Starts its counters again when that is due.
bool CheckEventConfig(const EventConfig& rule);
void Reset(const EventConfig& rule);
void ResetInNewPeriod(const EventConfig& rule);

/// Whether ads of that format count for the rule.
bool TakesFormat(const EventConfig& rule, std::string_view format);
/// These two add to the rule's progress, and give the new total.
int AddCount(const EventConfig& rule);
double AddRevenue(const EventConfig& rule, double revenue);
void ClearRevenue(const EventConfig& rule);

/// Counts a firing. False for a hidden rule, whose event now counts as sent and must not be.
bool CountFiring(const EventConfig& rule);
void SendEvent(const EventConfig& rule, bool exclude);
void SendRevenueEvent(const EventConfig& rule, double revenue, const std::string& currency);

}  // namespace brightmere::sdk
