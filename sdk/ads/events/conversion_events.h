// Conversions: the events by which a campaign learns which of its players were worth winning. Which there
// are, and when they fire, is data: lists of rules in remote configuration.
#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/events/event_config.h"

namespace brightmere::sdk {

class ConversionEvents {
public:
    static constexpr const char* Currency = "USD";

    /// Parses the families that have no rules yet. A bad text stops it, until the next call.
    static void InitializeEventConfig();
    /// Drops the rules, so that they are read again.
    static void OnConfigUpdated();

    /// Once a run: the events of a new active day, and of the session.
    static void TriggerRemoteConfigEvents();
    static void TriggerActiveEvent(bool consecutive);
    static void TriggerSessionEvent();

    /// For one impression that is worth enough.
    static void TriggerImpressionEvent(std::string_view ad_format, double revenue,
                                       const std::string& currency);
    /// For the revenue of the player's whole life.
    static void TriggerTcpaEvent(double value);
    /// For the revenue since the rule last fired.
    static void TriggerTroasEvent(std::string_view ad_format, double value);
    static void TriggerFbAdsToPurchaseEvent(float revenue);
    static void TriggerAccrueEvent(AccrueEventId id);
    static void TriggerLevelEvent(AccrueEventId id, int levelId);
    /// Reports every full-screen impression from the first day on that had enough of them.
    static void TriggerFullscreenIAPEvent(double revenue, const std::string& currency);

protected:
    /// Counts a fill once at each floor that it reaches, among those that the tROAS rules ask about.
    static void CountFill(int formatIndex, double revenue);
};

}  // namespace brightmere::sdk
