// A mediation that passes everything through to the one installed before it, but treats the callbacks of
// a show as a real network may: it holds some back until the test lets them go, repeats some, and leaves the
// ad unnamed in others.
#pragma once

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/ad_mediation.h"
#include "services/registry.h"

namespace brightmere::testing {

// Sits between the ad code and the mediation found at construction: calls go straight down to that
// one, while the handlers given to Subscribe are wrapped on their way. Each time a wrapper runs,
// it looks up what Treat has recorded for the ad's unit and the callback's name, so a test can
// change treatments long after the subscription. Callbacks held back gather in one queue shared by
// all units and ad kinds, and Release empties it.
class RearrangingMediation final : public services::AdMediation {
public:
    enum class Treatment { Hold, Repeat, Unname };

    // A mediation must be installed already, since the result of Find is dereferenced at once.
    RearrangingMediation() : inner_(*services::Find<services::AdMediation>()) {}

    /// The callback of that name, for the ads of `unit`: "loaded", "loadFailed", "displayed",
    /// "displayFailed", "revenuePaid", "receivedReward" or "hidden".
    void Treat(const std::string& unit, const std::string& callback, Treatment treatment) {
        // Treatments of one pair add up: with both Repeat and Hold, the callback waits and then
        // comes twice.
        treatments_[{unit, callback}].insert(treatment);
    }
    /// Delivers what has been held, in the order in which it came, and holds nothing more.
    void Release() {
        // Hold goes before anything is delivered, so a callback set off by a delivery passes
        // directly instead of queueing. Repeat and Unname stay in force; to hold again, a test
        // must call Treat again.
        for (auto& [key, treatments] : treatments_) treatments.erase(Treatment::Hold);
        // The queue is moved out first, so a delivery that leads to new held callbacks does not
        // change the vector being walked.
        for (const auto& deliver : std::exchange(held_, {})) deliver();
    }

    void SetHasUserConsent(bool hasConsent) override { inner_.SetHasUserConsent(hasConsent); }
    void SetVerboseLogging(bool enabled) override { inner_.SetVerboseLogging(enabled); }
    void SetExceptionHandlerEnabled(bool enabled) override { inner_.SetExceptionHandlerEnabled(enabled); }
    void SetCreativeDebuggerEnabled(bool enabled) override { inner_.SetCreativeDebuggerEnabled(enabled); }
    void SetUserId(const std::string& userId) override { inner_.SetUserId(userId); }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        inner_.SetExtraParameter(key, value);
    }
    void Initialize(std::function<void(const StartResult&)> onStarted) override {
        inner_.Initialize(std::move(onStarted));
    }
    bool IsInitialized() const override { return inner_.IsInitialized(); }
    bool IsTablet() const override { return inner_.IsTablet(); }
    void TrackEvent(const std::string& name) override { inner_.TrackEvent(name); }
    void ShowMediationDebugger() override { inner_.ShowMediationDebugger(); }

    void Subscribe(services::AdKind kind, services::AdHandlers handlers) override {
        handlers.loaded = Rearranged("loaded", std::move(handlers.loaded));
        handlers.loadFailed = Rearranged("loadFailed", std::move(handlers.loadFailed));
        handlers.displayed = Rearranged("displayed", std::move(handlers.displayed));
        handlers.displayFailed = Rearranged("displayFailed", std::move(handlers.displayFailed));
        handlers.revenuePaid = Rearranged("revenuePaid", std::move(handlers.revenuePaid));
        handlers.receivedReward = Rearranged("receivedReward", std::move(handlers.receivedReward));
        handlers.hidden = Rearranged("hidden", std::move(handlers.hidden));
        inner_.Subscribe(kind, std::move(handlers));
    }
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                const services::Value& value) override {
        inner_.SetLocalExtraParameter(adUnitId, key, value);
    }

    void Load(services::AdKind kind, const std::string& adUnitId) override { inner_.Load(kind, adUnitId); }
    // Not rearranged: an ad whose "loaded" is held back can be ready here before its handler has
    // heard of it.
    bool IsReady(const std::string& adUnitId) const override { return inner_.IsReady(adUnitId); }
    void Show(services::AdKind kind, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override {
        inner_.Show(kind, adUnitId, placement, customData);
    }

    void CreateBanner(const std::string& adUnitId, services::BannerPosition position) override {
        inner_.CreateBanner(adUnitId, position);
    }
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override {
        inner_.SetBannerBackgroundColor(adUnitId, color);
    }
    void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) override {
        inner_.SetBannerCustomData(adUnitId, customData);
    }
    void ShowBanner(const std::string& adUnitId) override { inner_.ShowBanner(adUnitId); }
    void HideBanner(const std::string& adUnitId) override { inner_.HideBanner(adUnitId); }
    void DestroyBanner(const std::string& adUnitId) override { inner_.DestroyBanner(adUnitId); }

private:
    static const std::string& UnitOf(const services::AdInfo& ad) { return ad.adUnitId; }
    static const std::string& UnitOf(const std::string& adUnitId) { return adUnitId; }

    /// A failed load names only its unit.
    template <class First, class... Rest>
    std::function<void(const First&, const Rest&...)> Rearranged(
        std::string callback, std::function<void(const First&, const Rest&...)> handler) {
        // An empty handler stays empty; a wrapper around it would throw std::bad_function_call
        // once called.
        if (!handler) return handler;
        return [this, callback, handler](const First& first, const Rest&... rest) {
            // Indexing adds an empty set for a pair without treatments. The reference stays valid
            // if a delivery below calls Treat, since inserting into a std::map moves no element.
            const std::set<Treatment>& treatments = treatments_[{UnitOf(first), callback}];
            First told = first;
            // Only an AdInfo has an instance to clear, so Unname does nothing to "loadFailed",
            // which carries a plain unit id.
            if constexpr (std::is_same_v<First, services::AdInfo>) {
                if (treatments.contains(Treatment::Unname)) told.instanceId = 0;
            }
            // Copies everything it needs, because the references passed in may be gone by the time
            // Release runs it.
            const auto deliver = [handler, told, rest...] { handler(told, rest...); };
            // The number of turns is fixed before the first delivery, but Hold is looked up again
            // in each turn.
            for (int time = treatments.contains(Treatment::Repeat) ? 2 : 1; time > 0; --time) {
                if (treatments.contains(Treatment::Hold)) {
                    held_.push_back(deliver);
                } else {
                    deliver();
                }
            }
        };
    }

    services::AdMediation& inner_;
    std::map<std::pair<std::string, std::string>, std::set<Treatment>> treatments_;
    std::vector<std::function<void()>> held_;
    // Declared last, so that it is built once inner_ has found the earlier mediation and the
    // containers exist, and is taken down before them.
    services::Installation<services::AdMediation> installation_{*this};
};

}  // namespace brightmere::testing
