// Watches a show of the mediation for an end that is not coming, and keeps the callbacks of a show that has
// ended from acting on it again. Once the ad has appeared, the watch counts only the game's time, which
// stands still under the ad, so it cannot end a show that the player is still watching. Before that it has to
// stop waiting somewhere: an ad that appears after `AppearingSeconds` earns nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/types.h"
#include "services/ad_mediation.h"

namespace brightmere::sdk {

class ShowWatch {
public:
    /// An ad that has neither appeared nor failed this long after its show call is taken as lost.
    static constexpr float AppearingSeconds = 30;
    /// Game time after an ad has appeared. The game stands still under an ad, so this runs only once the ad
    /// has gone, and then its close would have come at once.
    static constexpr float ClosingSeconds = 5;

    explicit ShowWatch(std::string_view logTag) : logTag_(logTag) {}
    ShowWatch(const ShowWatch&) = delete;
    ShowWatch& operator=(const ShowWatch&) = delete;

    /// Watches the show of `adUnitId` that has just been asked of the mediation, in place of any other.
    /// `onLost` ends the show as its owner sees fit; the watch has ended before it runs. The owner lives as
    /// long as the process, as the timers refer to it.
    void Begin(std::string adUnitId, Action onLost);
    /// The show has ended; its later callbacks are ignored.
    void End();
    bool IsWatching(const std::string& adUnitId) const { return adUnitId_ == adUnitId; }

    /// `handlers`, with the callbacks of a show let through only while that show is watched. "Displayed"
    /// also tells the watch that the ad is on screen.
    services::AdHandlers Guard(services::AdHandlers handlers);

private:
    /// Whether a callback of that unit's show may act; logs the one that may not.
    bool Admits(const services::AdInfo& ad, std::string_view callback) const;
    void OnDisplayed();
    void LoseAfter(float seconds);

    std::string_view logTag_;
    std::optional<std::string> adUnitId_;
    bool hasAppeared_ = false;
    Action onLost_;
    /// Counts the steps of every show, so that a timer set before the latest does nothing.
    int steps_ = 0;
};

}  // namespace brightmere::sdk
