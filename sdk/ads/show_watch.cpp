/*
 * Follows one show at a time and calls its onLost if no callback ends it in time. Begin starts a
 * timer for the ad to appear, and the first displayed callback replaces it with one for the close.
 * Guard wraps the mediation's handlers so that they run only for the unit being watched.
 */
#include "sdk/ads/show_watch.h"

#include <fmt/format.h>

#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

using services::AdInfo;

void ShowWatch::Begin(std::string adUnitId, Action onLost) {
    adUnitId_ = std::move(adUnitId);
    hasAppeared_ = false;
    onLost_ = std::move(onLost);
    LoseAfter(AppearingSeconds);
}

void ShowWatch::End() {
    adUnitId_.reset();
    onLost_ = nullptr;
    // Outdates the pending timer, which compares its own step with this one.
    ++steps_;
}

services::AdHandlers ShowWatch::Guard(services::AdHandlers handlers) {
    const auto guarded = [this](std::string_view callback, auto handler) {
        return [this, callback, handler = std::move(handler)](const AdInfo& ad, const auto&... rest) {
            if (Admits(ad, callback) && handler) handler(ad, rest...);
        };
    };
    handlers.displayed = [this,
                          displayed = guarded("displayed", std::move(handlers.displayed))](const AdInfo& ad) {
        // Runs before the owner's handler, so a show begun inside that handler is not taken for
        // the one that has just appeared.
        if (IsWatching(ad.adUnitId)) OnDisplayed();
        displayed(ad);
    };
    handlers.displayFailed = guarded("displayFailed", std::move(handlers.displayFailed));
    handlers.revenuePaid = guarded("revenuePaid", std::move(handlers.revenuePaid));
    handlers.receivedReward = guarded("receivedReward", std::move(handlers.receivedReward));
    handlers.hidden = guarded("hidden", std::move(handlers.hidden));
    return handlers;
}

bool ShowWatch::Admits(const AdInfo& ad, std::string_view callback) const {
    if (IsWatching(ad.adUnitId)) return true;
    ZoltLogger::Log(logTag_, fmt::format("Ignored {} of {}, whose show has ended", callback, ad.adUnitId));
    return false;
}

void ShowWatch::OnDisplayed() {
    if (std::exchange(hasAppeared_, true)) return;
    LoseAfter(ClosingSeconds);
}

void ShowWatch::LoseAfter(float seconds) {
    StatusManager::Invoke(
        [this, step = ++steps_] {
            if (step != steps_ || !adUnitId_) return;
            ZoltLogger::LogError(logTag_, "No callback ended the show of " + *adUnitId_);
            // Taken out before End clears it, and called after End so that it can begin a new show
            // without having it wiped.
            const Action onLost = std::move(onLost_);
            End();
            onLost();
        },
        seconds);
}

}  // namespace brightmere::sdk
