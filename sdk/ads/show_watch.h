// Keeps every show of the mediation open from its show call until the network itself ends it, with its close
// or its failure, however late that comes, so that each callback acts on the show that it came for. A show
// that is slow to appear, or to close once it has left the screen, is freed meanwhile: its owner answers the
// caller and lets the unit load again. Freeing ends nothing: the show's later callbacks still count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "sdk/ads/ad.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

/// What the watch needs of a show; each owner adds what it keeps of one.
struct WatchedShow {
    std::string adUnitId;
    /// The network's name for the ad on show; 0 until it is known.
    int64_t instanceId = 0;
    ShownAd shown;
    bool hasAppeared = false;
    /// The caller has been answered and the unit let go, by a watch or by the network's own end of the show.
    bool isFreed = false;
    /// Given by the watch.
    int number = 0;
};

/// How long a show keeps its caller and its unit waiting.
struct ShowWatchLimits {
    /// An ad that has neither appeared nor failed this long after its show call is freed.
    static constexpr float AppearingSeconds = 30;
    /// Game time after an ad has appeared. The game stands still under an ad, so this counts only once the ad
    /// has left the screen, when its close is due.
    static constexpr float ClosingSeconds = 5;
};

template <class Show>
class ShowWatch : public ShowWatchLimits {
public:
    /// `onFree` answers the caller and lets the unit go, and marks the show freed. The owner lives as long as
    /// the process, as the timers refer to it.
    ShowWatch(std::string_view logTag, std::function<void(Show&)> onFree)
        : logTag_(logTag), onFree_(std::move(onFree)) {}
    ShowWatch(const ShowWatch&) = delete;
    ShowWatch& operator=(const ShowWatch&) = delete;

    /// Opens `show`, which has just been asked of the mediation. The reference stays good until `End`.
    Show& Begin(Show show) {
        show.number = ++shows_;
        Show& open = open_.emplace_back(std::move(show));
        FreeAfter(open, AppearingSeconds);
        return open;
    }

    /// `handler`, called with the open show that each callback of the mediation came for. A callback that
    /// finds no open show, such as a second close, is ignored.
    template <class Handler>
    auto ForShow(std::string_view callback, Handler handler) {
        return
            [this, callback, handler = std::move(handler)](const services::AdInfo& ad, const auto&... rest) {
                if (Show* show = Open(ad)) return handler(*show, ad, rest...);
                Ignore(callback, ad);
            };
    }

    /// The same for the callbacks that tell what a show earned, which count even after its close.
    template <class Handler>
    auto ForShowOrEnded(std::string_view callback, Handler handler) {
        return
            [this, callback, handler = std::move(handler)](const services::AdInfo& ad, const auto&... rest) {
                if (Show* show = Open(ad); show || (show = Ended(ad))) return handler(*show, ad, rest...);
                Ignore(callback, ad);
            };
    }

    /// The latest open show, of those for which `condition` holds.
    template <class Condition>
    Show* Newest(Condition condition) {
        const auto found = std::ranges::find_if(open_.rbegin(), open_.rend(), condition);
        return found != open_.rend() ? &*found : nullptr;
    }
    Show* Newest() {
        return Newest([](const Show&) { return true; });
    }
    Show* Numbered(int number) {
        const auto found = std::ranges::find(open_, number, &Show::number);
        return found != open_.end() ? &*found : nullptr;
    }

    /// The ad is on screen: from now on only game time counts towards freeing the show.
    void OnDisplayed(Show& show) {
        if (std::exchange(show.hasAppeared, true)) return;
        FreeAfter(show, ClosingSeconds);
    }

    /// The network has ended the show, which is kept a while for what it may still be paid. Returns it where
    /// it is kept now; `show` is gone.
    Show& End(Show& show) {
        const int number = show.number;
        ended_.push_back(std::move(show));
        std::erase_if(open_, [&](const Show& open) { return open.number == number; });
        if (ended_.size() > RememberedEnds) ended_.pop_front();
        return ended_.back();
    }

private:
    /// Enough for the callbacks that follow a show's end closely.
    static constexpr size_t RememberedEnds = 16;

    static bool IsOfAd(const Show& show, const services::AdInfo& ad) {
        return show.adUnitId == ad.adUnitId && show.instanceId == ad.instanceId && ad.instanceId != 0;
    }

    Show* Open(const services::AdInfo& ad) {
        if (Ended(ad)) return nullptr;
        const auto isOfUnit = [&](const Show& show) { return show.adUnitId == ad.adUnitId; };
        if (const auto same = std::ranges::find_if(open_, [&](const Show& show) { return IsOfAd(show, ad); });
            same != open_.end())
            return &*same;
        if (ad.instanceId == 0) {
            // A callback that does not name its ad, such as a show's failure for want of one, is the
            // latest's.
            const auto latest = std::ranges::find_if(open_.rbegin(), open_.rend(), isOfUnit);
            return latest != open_.rend() ? &*latest : nullptr;
        }
        // A show whose ad was not known when it was asked for learns it from its first callback.
        const auto unnamed = std::ranges::find_if(
            open_, [&](const Show& show) { return isOfUnit(show) && show.instanceId == 0; });
        if (unnamed == open_.end()) return nullptr;
        unnamed->instanceId = ad.instanceId;
        return &*unnamed;
    }

    Show* Ended(const services::AdInfo& ad) {
        const auto found = std::ranges::find_if(ended_, [&](const Show& show) { return IsOfAd(show, ad); });
        return found != ended_.end() ? &*found : nullptr;
    }

    void Ignore(std::string_view callback, const services::AdInfo& ad) const {
        ZoltLogger::Log(logTag_,
                        fmt::format("Ignored {} of {}, whose show has ended", callback, ad.adUnitId));
    }

    void FreeAfter(Show& show, float seconds) {
        StatusManager::Invoke(
            [this, number = show.number, hasAppeared = show.hasAppeared] {
                Show* late = Numbered(number);
                if (!late || late->isFreed || late->hasAppeared != hasAppeared) return;
                ZoltLogger::LogError(
                    logTag_,
                    fmt::format("The show of {} is let go: no callback has ended it yet", late->adUnitId));
                onFree_(*late);
            },
            seconds);
    }

    std::string_view logTag_;
    std::function<void(Show&)> onFree_;
    /// Oldest first; a list, so that a show stays put while its callbacks open the next one.
    std::list<Show> open_;
    std::deque<Show> ended_;
    int shows_ = 0;
};

}  // namespace brightmere::sdk
