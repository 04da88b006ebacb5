/*
 * Fills the remote-configuration records field by field. Each ReadFields pairs a remote key with
 * the member it goes to, and PreEvent and PreFillEcpm, the elements of an EventConfig's two lists,
 * have a ReadFields of their own. The keys are the contract with the remote text, so a member can
 * be renamed freely but its key cannot.
 */
#include "sdk/ads/events/event_config.h"

#include <array>

#include <fmt/format.h>

#include "sdk/core/record_reader.h"

namespace brightmere::sdk {

std::string_view ToString(AccrueEventId id) {
    // In the order of the enum, whose value is the index: Level is 3. A rule's id is matched
    // against these texts, so they must agree with the remote lists. A value past the end makes
    // at() throw.
    constexpr std::array Names{"None", "Interstitial", "Rewarded", "Level", "FullscreenAd"};
    return Names.at(static_cast<size_t>(id));
}

void EventConfig::PreEvent::ReadFields(const RecordReader& read) {
    read("event_name", event_name);
    read("send_threshold", send_threshold);
}

void EventConfig::PreFillEcpm::ReadFields(const RecordReader& read) {
    read("format", format);
    read("ecpm", ecpm);
    read("threshold", threshold);
}

void EventConfig::ReadFields(const RecordReader& read) {
    read("id", id);
    read("event_name", event_name);
    read("adjust_event_token", adjust_event_token);
    read("af_event_name", af_event_name);
    read("fb_map_event", fb_map_event);
    read("is_single", is_single);
    read("is_hide", is_hide);
    read("is_id", is_id);
    read("time_begin", time_begin);
    read("time_end", time_end);
    // The remote text must use this spelling, unlike that of send_threshold.
    read("thresold_int", thresold_int);
    read("ad_format", ad_format);
    read("thresold_float", thresold_float);
    read("event_value", event_value);
    read("event_reset_period", event_reset_period);
    read("event_reset_sent", event_reset_sent);
    read("is_date", is_date);
    read("value_rate", value_rate);
    read("pre_events", pre_events);
    read("pre_ecpm", pre_ecpm);
}

std::string EventConfig::ToString() const {
    // The arguments follow the labels by position, so both must change together. Some fields are
    // left out, among them value_rate, event_value and the preconditions.
    return fmt::format(
        "id:{}, event_name:{}, af_event_name:{}, adjust_event_token:{}, fb_map_event:{}, is_single:{}, "
        "time_begin:{}, time_end:{}, thresold_int:{}, thresold_float:{}, event_reset_period:{}, is_date:{}, "
        "is_hide:{}",
        id, event_name, af_event_name, adjust_event_token, fb_map_event, Value(is_single).Text(), time_begin,
        time_end, thresold_int, thresold_float, event_reset_period, Value(is_date).Text(),
        Value(is_hide).Text());
}

void ActiveConfig::ReadFields(const RecordReader& read) {
    read("accrue_days_threshold", accrue_days_threshold);
    read("consecutive_days_threshold", consecutive_days_threshold);
    read("gg_accrue_event_name", gg_accrue_event_name);
    read("gg_consecutive_event_name", gg_consecutive_event_name);
    read("adjust_accrue_event_token", adjust_accrue_event_token);
    read("adjust_consecutive_event_token", adjust_consecutive_event_token);
}

void RewardedAdCacheLayer::ReadFields(const RecordReader& read) {
    read("session_count", session_count);
    read("min_threshold", min_threshold);
    read("max_threshold", max_threshold);
    read("cache_size", cache_size);
}

}  // namespace brightmere::sdk
