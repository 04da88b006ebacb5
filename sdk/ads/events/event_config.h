// The records from which remote configuration builds conversion events and the rewarded cache's size.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace brightmere::sdk {

class RecordReader;

/// The families of rules, each with a remote list of its own.
enum class EventType { tCPA, tROAS, Accrue, Session, Impression };

/// What a counting rule counts.
enum class AccrueEventId { None, Interstitial, Rewarded, Level, FullscreenAd };

std::string_view ToString(AccrueEventId id);

/// One conversion rule.
struct EventConfig {
    /// Met once that event has been sent so many times.
    struct PreEvent {
        void ReadFields(const RecordReader& read);

        std::string event_name;
        int32_t send_threshold = 0;
    };

    /// Met once so many fills of that format have reached the floor.
    struct PreFillEcpm {
        void ReadFields(const RecordReader& read);

        /// 0 for interstitials, 1 for rewarded videos, 2 for the rest.
        int32_t format = 0;
        float ecpm = 0;
        int32_t threshold = 1;
    };

    void ReadFields(const RecordReader& read);
    std::string ToString() const;

    /// The name of an `AccrueEventId`.
    std::string id = "None";
    /// The counters are stored under it, so two rules of one name share them.
    std::string event_name;
    std::string adjust_event_token;
    /// When set, attribution hears of a firing too.
    std::string af_event_name;
    std::string fb_map_event;
    bool is_single = false;
    /// A firing only counts as sent, for other rules to build on.
    bool is_hide = false;
    /// `thresold_int` is a level's id, not a count.
    bool is_id = false;
    /// The window since the first open, in hours, or in days when `is_date`; none unless begin < end.
    int32_t time_begin = 0;
    int32_t time_end = -1;
    int32_t thresold_int = 0;
    /// The names of the formats that count; all when empty.
    std::string ad_format;
    float thresold_float = 0;
    /// When above 0, it is sent in place of the revenue.
    float event_value = 0;
    /// In hours; the counters never start again unless it is above 0.
    int32_t event_reset_period = -1;
    /// The counters start again after every firing.
    bool event_reset_sent = false;
    bool is_date = false;
    float value_rate = 1;
    std::vector<PreEvent> pre_events;
    std::vector<PreFillEcpm> pre_ecpm;
};

/// The events of a player's first days: the n-th name is for the n-th active day.
struct ActiveConfig {
    void ReadFields(const RecordReader& read);

    int32_t accrue_days_threshold = 0;
    int32_t consecutive_days_threshold = 0;
    std::vector<std::string> gg_accrue_event_name;
    std::vector<std::string> gg_consecutive_event_name;
    std::vector<std::string> adjust_accrue_event_token;
    std::vector<std::string> adjust_consecutive_event_token;
};

/// The cache size for players whose busiest recent session had between so many rewarded videos.
struct RewardedAdCacheLayer {
    void ReadFields(const RecordReader& read);

    int32_t session_count = 3;
    int32_t min_threshold = 0;
    int32_t max_threshold = std::numeric_limits<int32_t>::max();
    int32_t cache_size = 4;
};

}  // namespace brightmere::sdk
