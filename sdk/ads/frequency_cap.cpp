/*
 * Remembers when full-screen ads were closed, overall and per placement, and tells whether the
 * next one would come too soon. The times live in memory only, so a new process starts without a
 * cap.
 */
#include "sdk/ads/frequency_cap.h"

#include <optional>

#include "engine/runtime/time.h"
#include "sdk/core/statics_for_tests.h"

namespace brightmere::sdk {
namespace {

std::optional<CalendarTime> AdHiddenTime;
std::map<std::string, CalendarTime> AdHiddenTimeDict;

// The limit itself is already free: with 30 seconds, an ad closed 29 seconds ago still caps and
// one closed 30 seconds ago does not.
bool IsWithin(float seconds, CalendarTime closed) {
    return std::chrono::abs(Time::UtcNow() - closed) < std::chrono::duration<double>(seconds);
}

}  // namespace

void FrequencyCap::RecordClose(const std::string& placement) {
    AdHiddenTime = Time::UtcNow();
    if (!placement.empty()) AdHiddenTimeDict[placement] = Time::UtcNow();
}

bool FrequencyCap::IsCapped(const AdSdkConfig& config, const std::string& placement) {
    const auto cap = config.placementsFrequencyCapping.find(placement);
    const auto closed = AdHiddenTimeDict.find(placement);
    const bool hasOwnCap = cap != config.placementsFrequencyCapping.end() && closed != AdHiddenTimeDict.end();
    // Either clock is enough to cap. A placement with a short cap of its own is still held back by
    // the overall one.
    return (hasOwnCap && IsWithin(cap->second, closed->second)) ||
           (AdHiddenTime && IsWithin(config.frequencyCapping, *AdHiddenTime));
}

namespace testing {

void ResetFrequencyCap() {
    AdHiddenTime.reset();
    AdHiddenTimeDict.clear();
}

}  // namespace testing

}  // namespace brightmere::sdk
