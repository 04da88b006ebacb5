/*
 * Keeps a short history of rewarded videos per run and picks the size of the rewarded cache from
 * it. SessionStart opens an entry for this run, RecordSession then raises it with each impression
 * and writes the whole list back, and RewardedAdsCacheMax compares the earlier runs with the
 * layers from the remote config. The list and the chosen size are shared by the whole process,
 * without a lock.
 */
#include "sdk/ads/events/rewarded_sessions.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/preference_counter.h"
#include "sdk/ads/ad_types.h"
#include "sdk/ads/events/event_config.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/record_reader.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {
namespace {

constexpr std::string_view HistoryKey = "rewarded_session_count";
constexpr size_t RememberedSessions = 10;

/// Oldest first; the last is this run's.
std::vector<int> sessionRewardedAdList;
// 0 stands for "not worked out yet", which is why a result of 0 is worked out again at the next
// call.
int64_t cacheRewardedAdMaxSize = 0;

// Reads the form that RecordSession writes: "3-0-5" gives the counts 3, 0 and 5, oldest first. The
// counts are appended, so the list must be empty before the call.
bool LoadHistory() {
    const std::string text = Preferences::GetString(HistoryKey);
    for (const auto piece : std::views::split(text, '-')) {
        const auto count = services::ParseNumber<int32_t>(std::string_view(piece.begin(), piece.end()));
        if (!count) return false;
        sessionRewardedAdList.push_back(*count);
    }
    return true;
}

// Leaves out the last entry, the run in progress, and looks at up to sessionCount runs before it.
// With 7-3-5-1 and a sessionCount of 2 it sees 5 and 3 and returns 5. A sessionCount below 1 is
// treated as 1, and without earlier runs the result is 0.
int BusiestOfPrevious(int sessionCount) {
    int busiest = 0;
    const auto previous = sessionRewardedAdList | std::views::reverse | std::views::drop(1);
    for (const int count : previous | std::views::take(std::max(sessionCount, 1)))
        busiest = std::max(busiest, count);
    return busiest;
}

std::optional<int> CacheSizeOfLayer() {
    using Layers = std::vector<RewardedAdCacheLayer>;
    const std::string text = FirebaseRemoteConfig::GetStringValue(RemoteKeys::rewarded_ad_user_layer, "");
    if (text.empty()) return std::nullopt;
    for (const auto& layer :
         RecordReader::TryParse<Layers>(text, RemoteKeys::rewarded_ad_user_layer).value_or(Layers())) {
        const int busiest = BusiestOfPrevious(layer.session_count);
        ZoltLogger::Log(fmt::format("maxSize: {}, min_threshold: {}, max_threshold: {}", busiest,
                                    layer.min_threshold, layer.max_threshold));
        // Both thresholds belong to the layer, and the first match wins, so the order in the
        // config matters where ranges overlap. With a busiest run of 5, a layer from 3 to 5 is
        // taken before one from 5 to 9.
        if (layer.min_threshold <= busiest && busiest <= layer.max_threshold) return layer.cache_size;
    }
    return std::nullopt;
}

}  // namespace

void RewardedSessions::SessionStart() {
    // Without this key RecordSession opens a new entry instead of raising the last one, so it must
    // go before the call.
    Preferences::DeleteKey(AdConst::SESSION_REWARDED_COUNT);
    RecordSession();
}

void RewardedSessions::RecordSession() {
    auto& sessions = sessionRewardedAdList;
    if (sessions.empty() && !LoadHistory()) return;

    if (Preferences::HasKey(AdConst::SESSION_REWARDED_COUNT)) {
        if (sessions.empty()) return;
        // Stays at the largest int instead of overflowing.
        if (sessions.back() < std::numeric_limits<int>::max()) ++sessions.back();
        IncrementPreference(AdConst::SESSION_REWARDED_COUNT);
    } else {
        sessions.push_back(0);
        Preferences::SetInt(AdConst::SESSION_REWARDED_COUNT, 0);
    }
    // One entry at most is added per call, so removing the oldest one is enough to stay within the
    // limit.
    if (sessions.size() > RememberedSessions) sessions.erase(sessions.begin());

    const std::string history = fmt::to_string(fmt::join(sessions, "-"));
    Preferences::SetString(HistoryKey, history);
    ZoltLogger::Log("Rewarded history: " + history);
}

int64_t RewardedSessions::RewardedAdsCacheMax() {
    if (cacheRewardedAdMaxSize == 0) {
        cacheRewardedAdMaxSize = FirebaseRemoteConfig::GetLongValue(
            RemoteKeys::rewarded_ad_cache_max, RemoteKeys::default_rewarded_ad_cache_max);
        // A matching layer takes precedence over the general value, whether it is larger or
        // smaller.
        if (const auto size = CacheSizeOfLayer()) cacheRewardedAdMaxSize = *size;
    }
    ZoltLogger::Log(fmt::format("cacheRewardedAdMaxSize: {}", cacheRewardedAdMaxSize));
    return cacheRewardedAdMaxSize;
}

namespace testing {

void ResetRewardedSessions() {
    sessionRewardedAdList.clear();
    cacheRewardedAdMaxSize = 0;
}

}  // namespace testing

}  // namespace brightmere::sdk
