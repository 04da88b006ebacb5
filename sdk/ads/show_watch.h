// Keeps every show of the mediation open from its show call until the network itself ends it, with its close
// or its failure, however late that comes, so that each callback acts on the show that it came for, once. A
// show that is slow to appear, or to close once it has left the screen, is freed meanwhile: its owner answers
// the caller and lets the unit load again. Freeing ends nothing: the show's later callbacks still count. The
// watch stops waiting for a show only where it would take another show's callbacks, or pile up: a show that
// knows no name for its ad and has heard nothing, once its unit shows another such ad, or the oldest, when
// too many are open. Such a show is given up, not ended: it is answered, and it still takes what its ad does
// later, to its close.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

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
    /// The caller has been answered and the unit let go, by a watch or, for the single-unit formats, by the
    /// owner at the show's close. An abandoned show lets go of nothing: its unit is the later show's.
    bool isFreed = false;
    /// The watch no longer waits for its network: the show has been given up to keep the open shows few, or
    /// abandoned. Its ad's callbacks still reach it.
    bool isGivenUp = false;
    /// Given up because its unit has shown another unnamed ad before its network said a word of this one.
    bool isAbandoned = false;
    /// The callbacks that it has had; a network that repeats one is heard once.
    std::vector<std::string_view> heard;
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
    /// `onFree` lets go of the show's place on the screen and, the first time, marks the show freed, lets
    /// the unit go unless the show is abandoned, and last answers the caller, who may ask for another show at
    /// once. It is called again for a freed show whose ad has appeared since, once its close is overdue. The
    /// owner lives as long as the process, as the timers refer to it.
    ShowWatch(std::string_view logTag, std::function<void(Show&)> onFree)
        : logTag_(logTag), onFree_(std::move(onFree)) {}
    ShowWatch(const ShowWatch&) = delete;
    ShowWatch& operator=(const ShowWatch&) = delete;

    /// Opens `show`, which has just been asked of the mediation. The reference stays good until `End`. It
    /// may give up older shows first, whose callers hear of it in the next frame.
    Show& Begin(Show show) {
        if (show.instanceId == 0) AbandonUnnamedSilentShowsOf(show.adUnitId);
        if (OpenCount() >= MostOpenShows) GiveUp(*Oldest([](const Show& open) { return !open.isGivenUp; }));
        show.number = ++shows_;
        Show& open = live_.emplace_back(std::move(show));
        FreeAfter(open, AppearingSeconds);
        return open;
    }

    /// `handler`, called with the show that each callback of the mediation came for, open or given up, the
    /// first time that the show has that callback. A callback that finds no such show, such as a second
    /// close, is ignored.
    template <class Handler>
    auto ForShow(std::string_view callback, Handler handler) {
        return
            [this, callback, handler = std::move(handler)](const services::AdInfo& ad, const auto&... rest) {
                Show* show = Live(ad);
                if (!show) return Ignore(callback, ad);
                if (Hear(*show, callback)) handler(*show, ad, rest...);
            };
    }

    /// The same for the callbacks that tell what a show earned, which count even after its close.
    template <class Handler>
    auto ForShowOrEnded(std::string_view callback, Handler handler) {
        return
            [this, callback, handler = std::move(handler)](const services::AdInfo& ad, const auto&... rest) {
                Show* show = Live(ad);
                if (!show) show = Ended(ad);
                if (!show) return Ignore(callback, ad);
                if (Hear(*show, callback)) handler(*show, ad, rest...);
            };
    }

    /// The latest show that its network has not ended, open or given up, of those for which `condition`
    /// holds.
    template <class Condition>
    Show* Newest(Condition condition) {
        const auto found = std::ranges::find_if(live_.rbegin(), live_.rend(), condition);
        return found != live_.rend() ? &*found : nullptr;
    }
    Show* Newest() {
        return Newest([](const Show&) { return true; });
    }
    /// Of the shows that the network has not ended.
    Show* Numbered(int number) {
        const auto found = std::ranges::find(live_, number, &Show::number);
        return found != live_.end() ? &*found : nullptr;
    }
    /// The shows that the watch still waits for.
    size_t OpenCount() const {
        return static_cast<size_t>(std::ranges::count(live_, false, &Show::isGivenUp));
    }
    /// Every show that the network has not ended, open or given up.
    template <class Visit>
    void ForEachLive(Visit visit) {
        std::ranges::for_each(live_, visit);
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
        std::erase_if(live_, [&](const Show& live) { return live.number == number; });
        if (ended_.size() > RememberedEnds) ended_.pop_front();
        return ended_.back();
    }

private:
    /// Enough for the callbacks that follow a show's end closely.
    static constexpr size_t RememberedEnds = 16;
    /// Far more than a player can have asked for while the network keeps silent.
    static constexpr size_t MostOpenShows = 8;
    /// Given-up shows whose ads may still come; beyond these the oldest is kept only for what it earns.
    static constexpr size_t MostGivenUpShows = 16;

    static bool IsOfAd(const Show& show, const services::AdInfo& ad) {
        return show.adUnitId == ad.adUnitId && show.instanceId == ad.instanceId && ad.instanceId != 0;
    }

    template <class Condition>
    Show* Oldest(Condition condition) {
        const auto found = std::ranges::find_if(live_, condition);
        return found != live_.end() ? &*found : nullptr;
    }

    Show* Live(const services::AdInfo& ad) {
        if (Ended(ad)) return nullptr;
        const auto isOfUnit = [&](const Show& show) { return show.adUnitId == ad.adUnitId; };
        if (Show* same = Newest([&](const Show& show) { return IsOfAd(show, ad); })) return same;
        if (ad.instanceId == 0) {
            // A callback that does not name its ad, such as a show's failure for want of one, is the latest
            // open show's, or else the latest given-up show's.
            if (Show* open = Newest([&](const Show& show) { return isOfUnit(show) && !show.isGivenUp; }))
                return open;
            return Newest(isOfUnit);
        }
        // A show whose ad was not known when it was asked for learns it from its first callback, be it open,
        // given up or abandoned. The newest is the likeliest: an older one has heard something already, or
        // it would have been given up, and a later show that has heard from its ad has taken its name.
        Show* unnamed = Newest([&](const Show& show) { return isOfUnit(show) && show.instanceId == 0; });
        if (unnamed) unnamed->instanceId = ad.instanceId;
        return unnamed;
    }

    void Ignore(std::string_view callback, const services::AdInfo& ad) const {
        ZoltLogger::Log(logTag_,
                        fmt::format("Ignored {} of {}, whose show has ended", callback, ad.adUnitId));
    }

    /// Whether this is the first time that `show` has `callback`.
    bool Hear(Show& show, std::string_view callback) {
        if (std::ranges::find(show.heard, callback) == show.heard.end()) {
            show.heard.push_back(callback);
            return true;
        }
        ZoltLogger::Log(logTag_, fmt::format("Ignored a repeated {} of {}", callback, show.adUnitId));
        return false;
    }

    /// An earlier unnamed show of the unit that has heard nothing could never tell its own callbacks from
    /// those of the unnamed show that begins: it is given up. One whose ad has a name keeps hearing what
    /// names it, and one that meets a named show still takes the names that no other show has.
    void AbandonUnnamedSilentShowsOf(const std::string& adUnitId) {
        const auto isUnnamedAndSilent = [&](const Show& show) {
            return show.adUnitId == adUnitId && show.instanceId == 0 && show.heard.empty() && !show.isGivenUp;
        };
        while (Show* silent = Newest(isUnnamedAndSilent)) {
            silent->isAbandoned = true;
            GiveUp(*silent);
        }
    }

    /// Frees the show in the next frame, unless its network ends it first: its caller may ask for another
    /// show, and the one that is beginning has not been asked of the mediation yet. The show still takes
    /// its ad's callbacks, and holds the screen while its ad is up.
    void GiveUp(Show& show) {
        ZoltLogger::LogError(
            logTag_,
            fmt::format("The show of {} is given up, as its network has not ended it", show.adUnitId));
        show.isGivenUp = true;
        StatusManager::ContinueWithOnMainThread([this, number = show.number] {
            if (Show* live = Numbered(number)) onFree_(*live);
            ForgetOldGivenUpShows();
        });
    }

    /// Keeps for what they earn alone the oldest given-up shows beyond the few whose ads may still come. One
    /// whose ad has appeared stays, as its close is all that lets go of the screen for good.
    void ForgetOldGivenUpShows() {
        const auto isForgettable = [](const Show& show) {
            return show.isGivenUp && show.isFreed && !show.hasAppeared;
        };
        while (static_cast<size_t>(std::ranges::count_if(live_, isForgettable)) > MostGivenUpShows)
            End(*Oldest(isForgettable));
    }

    Show* Ended(const services::AdInfo& ad) {
        const auto found = std::ranges::find_if(ended_, [&](const Show& show) { return IsOfAd(show, ad); });
        return found != ended_.end() ? &*found : nullptr;
    }

    void FreeAfter(Show& show, float seconds) {
        StatusManager::Invoke(
            [this, number = show.number, hasAppeared = show.hasAppeared] {
                Show* late = Numbered(number);
                // A show freed before it appeared still lets go of the screen once its ad has come and gone.
                if (!late || late->hasAppeared != hasAppeared || (late->isFreed && !hasAppeared)) return;
                ZoltLogger::LogError(
                    logTag_,
                    fmt::format("The show of {} is let go: no callback has ended it yet", late->adUnitId));
                onFree_(*late);
            },
            seconds);
    }

    std::string_view logTag_;
    std::function<void(Show&)> onFree_;
    /// The shows that their network has not ended, oldest first; a list, so that a show stays put while its
    /// callbacks open the next one.
    std::list<Show> live_;
    std::deque<Show> ended_;
    int shows_ = 0;
};

}  // namespace brightmere::sdk
