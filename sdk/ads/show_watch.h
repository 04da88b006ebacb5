// Keeps every show of the mediation open from its show call until the network itself ends it, with its close
// or its failure, however late that comes, so that each callback acts on the show that it came for. A show
// that is slow to appear, or to close once it has left the screen, is freed meanwhile: its owner answers the
// caller and lets the unit load again. Freeing ends nothing; the show's later callbacks still count.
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
    int64_t adId = 0;
    ShownAd shown;
    bool hasAppeared = false;
    /// The caller has been answered and the unit let go, before the network ended the show.
    bool isFreed = false;
    /// Given by the watch.
    int number = 0;
};

/// How long a show keeps its caller and its unit waiting.
struct ShowWatchLimits {
    /// An ad that has neither appeared nor failed this long after its show call is freed.
    static constexpr float AppearingSeconds = 30;
    /// Game time after an ad has appeared. The game stands still under an ad, so this runs only once the ad
    /// has gone, and then its close would have come at once.
    static constexpr float ClosingSeconds = 5;
};

template <class Show>
class ShowWatch : public ShowWatchLimits {
public:
    /// `onFree` answers the caller and lets the unit go, and marks the show freed; it may be called for a
    /// show that is freed already. The owner lives as long as the process, as the timers refer to it.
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

    /// The open show that a callback of `ad` came for; null, and logged, when none is.
    Show* Find(const services::AdInfo& ad, std::string_view callback) {
        Show* show = Matching(ad);
        if (!show)
            ZoltLogger::Log(logTag_,
                            fmt::format("Ignored {} of {}, whose show has ended", callback, ad.adUnitId));
        return show;
    }

    /// `handler`, called with the show that each callback of the mediation came for; the callbacks of a show
    /// that has ended are ignored.
    template <class Handler>
    auto ForShow(std::string_view callback, Handler handler) {
        return
            [this, callback, handler = std::move(handler)](const services::AdInfo& ad, const auto&... rest) {
                if (Show* show = Find(ad, callback)) handler(*show, ad, rest...);
            };
    }

    /// The latest show that is still open.
    Show* Newest() { return open_.empty() ? nullptr : &open_.back(); }
    Show* Numbered(int number) {
        const auto found = std::ranges::find(open_, number, &Show::number);
        return found != open_.end() ? &*found : nullptr;
    }

    /// The ad is on screen: from now on only game time counts towards freeing the show.
    void OnDisplayed(Show& show) {
        if (std::exchange(show.hasAppeared, true)) return;
        FreeAfter(show, ClosingSeconds);
    }

    /// The network has ended the show, and its later callbacks are duplicates. Returns what it was.
    Show End(Show& show) {
        Show ended = std::move(show);
        std::erase_if(open_, [&](const Show& open) { return open.number == ended.number; });
        if (ended.adId != 0) {
            endedAdIds_.push_back(ended.adId);
            if (endedAdIds_.size() > RememberedEnds) endedAdIds_.pop_front();
        }
        return ended;
    }

private:
    /// Enough to know a duplicate close, which follows its show closely.
    static constexpr size_t RememberedEnds = 16;

    Show* Matching(const services::AdInfo& ad) {
        if (ad.adId != 0 && std::ranges::find(endedAdIds_, ad.adId) != endedAdIds_.end()) return nullptr;
        const auto isOfUnit = [&](const Show& show) { return show.adUnitId == ad.adUnitId; };
        auto found = std::ranges::find_if(
            open_, [&](const Show& show) { return isOfUnit(show) && show.adId == ad.adId; });
        if (found != open_.end()) return &*found;
        // A show whose ad was not known when it was asked for learns it from its first callback.
        found = std::ranges::find_if(
            open_, [&](const Show& show) { return isOfUnit(show) && (show.adId == 0 || ad.adId == 0); });
        if (found == open_.end()) return nullptr;
        if (found->adId == 0) found->adId = ad.adId;
        return &*found;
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
    std::deque<int64_t> endedAdIds_;
    int shows_ = 0;
};

}  // namespace brightmere::sdk
