/*
 * Numbers the loads so that a timer can tell whether the load it was set for is still the latest
 * of its unit. Begin stores the entry and Hear takes it out. A timer that finds its own number
 * marks the entry overdue but leaves it in place, which is how Hear recognises a late answer.
 */
#include "sdk/ads/load_watch.h"

#include <fmt/format.h>

#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

void LoadWatch::Begin(const std::string& adUnitId, Request request) {
    const int number = ++loadsBegun_;
    loads_[adUnitId] = {.request = std::move(request), .number = number};
    StatusManager::Invoke(
        [this, adUnitId, number] {
            const auto load = loads_.find(adUnitId);
            // If load 6 has replaced load 5 of the unit, the timer of 5 finds number 6 and does
            // nothing.
            if (load == loads_.end() || load->second.number != number) return;
            load->second.isOverdue = true;
            const std::string message =
                fmt::format("No answer to the load of {} in {} seconds", adUnitId, AnswerSeconds);
            ZoltLogger::LogError(logTag_, message);
            // A copy: the failure may begin the next load of the unit, which replaces this one.
            const Request overdue = load->second.request;
            onOverdue_(adUnitId, overdue, {services::AdErrorCode::Unspecified, message + "."});
        },
        AnswerSeconds);
}

LoadWatch::Heard LoadWatch::Hear(const std::string& adUnitId) {
    const auto load = loads_.find(adUnitId);
    if (load == loads_.end()) return {};
    Heard heard{load->second.isOverdue ? Answer::Late : Answer::Awaited, std::move(load->second.request)};
    loads_.erase(load);
    if (heard.answer == Answer::Late)
        ZoltLogger::Log(logTag_, fmt::format("A late answer to the load of {}", adUnitId));
    return heard;
}

std::optional<LoadWatch::Request> LoadWatch::HearFailure(const std::string& adUnitId) {
    Heard heard = Hear(adUnitId);
    // Hear has removed the entry whatever it answered, so a late failure is dropped here and a
    // further answer to that load is unasked.
    if (heard.answer == Answer::Awaited) return std::move(heard.request);
    ZoltLogger::Log(logTag_, fmt::format("Ignored a failure of {}, which has no load in progress", adUnitId));
    return std::nullopt;
}

}  // namespace brightmere::sdk
