/*
 * Plays an ad network from plans: each load draws a plan, waits out the planned time, and then
 * fails or yields an ad, which normally goes into its unit's stock. Showing takes the ad out of
 * stock, opens a house card after the planned delay, and ties the card's callbacks to the
 * listener. Outcomes reach listeners through Report, where the plan can swallow an event. Counters
 * kept per unit number the loads, make cancelling possible and feed the debugger text.
 */
#include "services/local/ads/local_ad_network.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "services/local/ads/house_ads.h"

namespace brightmere::services {
namespace {

AdInfo InfoOf(AdKind kind, const std::string& adUnitId) {
    return {.adUnitId = adUnitId, .adFormat = std::string(ToString(kind)), .waterfall = "Local"};
}

int64_t UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
}

}  // namespace

void LocalAdNetwork::Report(const Listener& listener, AdEvent event, const LocalAd& ad) {
    if (!ad.plan.Loses(event)) listener(event, ad);
}

void LocalAdNetwork::Load(AdKind kind, const std::string& adUnitId, Listener listener) {
    Unit& unit = units_[adUnitId];
    unit.kind = kind;
    ++unit.openLoads;
    // Loads are numbered from 0 within their unit. The number goes into the choice of the plan and
    // later tells whether the load was cancelled.
    const size_t number = unit.loads++;
    const LocalAd ad{.kind = kind,
                     .info = InfoOf(kind, adUnitId),
                     .plan = AdPlan::Of(ObjectSetting("units"), kind, adUnitId, number)};
    // The captured reference to the unit stays valid during the wait, since a std::map does not
    // move its elements and units are never erased.
    After(ad.plan.loadSeconds, [this, &unit, number, ad, listener = std::move(listener)] {
        if (number >= unit.firstLiveLoad) FinishLoad(ad, listener);
    });
}

void LocalAdNetwork::FinishLoad(LocalAd ad, const Listener& listener) {
    Unit& unit = units_[ad.info.adUnitId];
    --unit.openLoads;
    if (!ad.plan.fills) {
        ++unit.failures;
        ad.error = {AdErrorCode::NoFill, "No ad was offered for this unit."};
        Report(listener, AdEvent::LoadFailed, ad);
        return;
    }
    ad.info.revenue = ad.plan.revenue;
    ad.info.networkName = ad.plan.network;
    // The cache time identifies an ad, so it must be unique even when loads finish within one
    // millisecond. If the last one was 5000 and the clock still says 5000, this ad gets 5001.
    ad.cacheTime = lastCacheTime_ = std::max(UnixMilliseconds(), lastCacheTime_ + 1);
    ad.info.instanceId = ad.cacheTime;
    // An uncached ad is still reported as loaded but never enters the stock, so showing it later
    // ends in NotReady.
    if (ad.plan.isCached) unit.stock.push_back(ad);
    Report(listener, AdEvent::Loaded, ad);
}

void LocalAdNetwork::CancelLoads(const std::string& adUnitId) {
    // Asking first keeps the lookup below from creating an entry for an unknown unit.
    if (!IsLoading(adUnitId)) return;
    Unit& unit = units_[adUnitId];
    // With loads 0 and 1 open, this becomes 2: both callbacks then find their number too low and
    // do nothing, while the next load, number 2, goes through. As they never reach FinishLoad, the
    // open count has to be cleared here.
    unit.firstLiveLoad = unit.loads;
    unit.openLoads = 0;
}

bool LocalAdNetwork::IsLoading(const std::string& adUnitId) const {
    const auto unit = units_.find(adUnitId);
    return unit != units_.end() && unit->second.openLoads > 0;
}

const LocalAd* LocalAdNetwork::FindReady(const std::string& adUnitId) const {
    const auto unit = units_.find(adUnitId);
    return unit != units_.end() && !unit->second.stock.empty() ? &unit->second.stock.front() : nullptr;
}

bool LocalAdNetwork::HasReady(AdKind kind) const {
    return std::ranges::any_of(
        units_, [&](const auto& unit) { return unit.second.kind == kind && !unit.second.stock.empty(); });
}

std::optional<LocalAd> LocalAdNetwork::Take(const std::string& adUnitId, std::optional<int64_t> cacheTime) {
    if (!FindReady(adUnitId)) return std::nullopt;
    std::vector<LocalAd>& stock = units_[adUnitId].stock;
    // A cache time that matches nothing yields no ad; it does not fall back to the oldest.
    const auto found = cacheTime ? std::ranges::find(stock, *cacheTime, &LocalAd::cacheTime) : stock.begin();
    if (found == stock.end()) return std::nullopt;
    LocalAd ad = std::move(*found);
    stock.erase(found);
    return ad;
}

void LocalAdNetwork::Show(AdKind kind, const std::string& adUnitId, std::optional<int64_t> cacheTime,
                          const std::string& placement, Listener listener) {
    // The ad leaves the stock now, before the display delay, so it is used up even if the display
    // fails. A missing ad becomes a placeholder that carries an error, and Display turns that into
    // DisplayFailed.
    LocalAd ad = Take(adUnitId, cacheTime)
                     .value_or(LocalAd{.kind = kind,
                                       .info = InfoOf(kind, adUnitId),
                                       .error = {AdErrorCode::NotReady, "No such ad is loaded."}});
    ad.info.placement = placement;
    After(ad.plan.displaySeconds, [this, ad, listener = std::move(listener)] { Display(ad, listener); });
}

void LocalAdNetwork::Display(LocalAd ad, const Listener& listener) {
    if (Application::IsPaused()) ad.error = {AdErrorCode::AlreadyShowing, "Another ad is on screen."};
    const bool mayOpen = ad.error.message.empty() && !ad.plan.failsToDisplay;
    HouseCard* card = mayOpen ? HouseCard::Open(ad.kind) : nullptr;
    if (!card) {
        if (ad.error.message.empty())
            ad.error = {AdErrorCode::DisplayFailed, "The ad could not be displayed."};
        Report(listener, AdEvent::DisplayFailed, ad);
        return;
    }
    // The callbacks hold copies of the ad and the listener, because they run after this call has
    // returned.
    card->onClicked = [ad, listener] { Report(listener, AdEvent::Clicked, ad); };
    card->onRewarded = [ad, listener] { Report(listener, AdEvent::Reward, ad); };
    card->onClosing = [this, ad, listener] { Close(ad, listener); };
    CountImpression(ad, listener);
}

void LocalAdNetwork::CountImpression(const LocalAd& ad, const Listener& listener) {
    ++units_[ad.info.adUnitId].shows;
    Report(listener, AdEvent::Displayed, ad);
    Report(listener, AdEvent::RevenuePaid, ad);
}

void LocalAdNetwork::Close(const LocalAd& ad, const Listener& listener) const {
    const auto report = [ad, listener] { Report(listener, AdEvent::Hidden, ad); };
    // Without a delay, Hidden is reported from within the card's closing callback and not posted
    // for later.
    if (ad.plan.hiddenSeconds > 0) {
        After(ad.plan.hiddenSeconds, report);
    } else {
        report();
    }
}

void LocalAdNetwork::ShowDebugger() {
    After(0, [this] {
        if (!Application::IsPaused()) UnitList::Open([this] { return DescribeUnits(); });
    });
}

std::string LocalAdNetwork::DescribeUnits() const {
    std::vector<std::string> entries;
    for (const auto& [id, unit] : units_) {
        std::string state = fmt::format("{} ready", unit.stock.size());
        if (unit.openLoads > 0) state += ", loading";
        entries.push_back(fmt::format(
            "{}  <color=#3F6FD0>{}</color>\n{}  <color=#687094>{} requested, {} failed, {} shown</color>", id,
            ToString(unit.kind), state, unit.loads, unit.failures, unit.shows));
    }
    return entries.empty() ? "No unit has been requested." : fmt::to_string(fmt::join(entries, "\n\n"));
}

}  // namespace brightmere::services
