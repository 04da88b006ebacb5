// The outside services, reduced to what the SDK's targets feed and watch. The local ones answer by themselves
// and write a journal, which would take most of the fuzzer's time.
#pragma once

#include <deque>
#include <set>

#include "services/ad_mediation.h"
#include "services/ads_plugin.h"
#include "services/main_analytics.h"
#include "services/registry.h"
#include "services/remote_config.h"
#include "services/social_network.h"

namespace brightmere::services {

// One object plays five services. Calls that matter to a target are noted in the state or answered
// from it; the others do nothing. The bases are private, so a target works through the two public
// members, while the SDK comes in through the interfaces.
class StubServices final : MainAnalytics, RemoteConfig, SocialNetwork, AdMediation, ZoltMaxAdsManager {
public:
    // Kept as a plain aggregate so that a reset can replace everything at once, naming only the
    // remote values.
    struct State {
        Dictionary remoteValues;
        // Holds one entry for each time an event is logged, so the count of a name is how often it
        // fired.
        std::multimap<std::string, std::vector<EventParameter>> events;
        // The target calls these to play the mediation's part: nothing is loaded, failed or hidden
        // until it does.
        AdHandlers rewardedHandlers;
        /// The units that the mediation has been asked for, oldest first, and those that it has ready.
        std::deque<std::string> loads;
        // Filled by the target alone. Showing a unit does not take it out.
        std::set<std::string> ready;
        /// The unit of the latest show asked of the mediation.
        std::string shown;
        // Requests made through the plugin are kept apart from those made to the mediation.
        std::vector<std::string> pluginLoads;
    };

    State state;
    // Lies outside State, so a reset leaves it in place. It is empty until a deferred link has
    // been asked for.
    std::function<void(const AppLink&)> followLink;

private:
    using Text = const std::string&;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> then) override {
        // Answers at once, before the call returns, so start-up does not wait for a later frame.
        then(DependencyStatus::Available);
    }
    void LogEvent(Text name, const std::vector<EventParameter>& list) override {
        state.events.emplace(name, list);
    }
    // Looks the key up at every call, so new values count from the moment the state is replaced,
    // with no fetch or activation.
    std::string GetValue(std::string_view key) const override { return state.remoteValues.Get(key).Text(); }
    void FetchDeferredAppLink(std::function<void(const AppLink&)> then) override {
        followLink = std::move(then);
    }
    // The kind is not looked at: the latest subscription replaces the one before. Handlers are
    // those of the rewarded ads only if these were the last to subscribe.
    void Subscribe(AdKind, AdHandlers handlers) override { state.rewardedHandlers = std::move(handlers); }
    // Only notes the request. The target takes it from the front of the queue and decides how it
    // ends.
    void Load(AdKind, Text unit) override { state.loads.push_back(unit); }
    bool IsReady(Text unit) const override { return state.ready.contains(unit); }
    void loadInterstitialMaxAds(Text unit, Text) override { state.pluginLoads.push_back(unit); }

    // Fixed answers: the service counts as started and the plugin's interstitial as ready,
    // whatever has been loaded.
    bool IsInitialized() const override { return true; }
    bool isInterstitialReady() const override { return true; }
    bool IsTablet() const override { return false; }
    std::string AppId() const override { return {}; }
    FetchInfo Info() const override { return {}; }
    std::vector<std::string> Keys() const override { return {}; }

    // From here on, calls are dropped along with any callback they bring. A fetch never reports an
    // outcome, and Initialize never reports a start, so no target may wait for one.
    void SetCollectionEnabled(bool) override {}
    void SetUserProperty(Text, const std::optional<std::string>&) override {}
    void SetUserId(Text) override {}
    void SetDefaults(const Dictionary&, std::function<void()>) override {}
    void Fetch(std::function<void(TaskOutcome)>) override {}
    void Activate(std::function<void()>) override {}
    void SetUpdateListener(std::function<void(const ConfigUpdate&)>) override {}
    void Init(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
    void LogAppEvent(Text, std::optional<float>, const Dictionary&) override {}
    void LogPurchase(float, Text, const Dictionary&) override {}
    void SetHasUserConsent(bool) override {}
    void SetVerboseLogging(bool) override {}
    void SetExceptionHandlerEnabled(bool) override {}
    void SetCreativeDebuggerEnabled(bool) override {}
    void SetExtraParameter(Text, Text) override {}
    void Initialize(std::function<void(const StartResult&)>) override {}
    void TrackEvent(Text) override {}
    void ShowMediationDebugger() override {}
    void SetLocalExtraParameter(Text, Text, const Value&) override {}
    // Keeps the unit so that the target can report it as hidden. No handler is called here.
    void Show(AdKind, Text unit, Text, Text) override { state.shown = unit; }
    void CreateBanner(Text, BannerPosition) override {}
    void SetBannerBackgroundColor(Text, Color) override {}
    void SetBannerCustomData(Text, Text) override {}
    void ShowBanner(Text) override {}
    void HideBanner(Text) override {}
    void DestroyBanner(Text) override {}
    void initialize(bool, ZoltBackgroundCallback&) override {}
    void createBanner(Text, Text, int32_t, Text) override {}
    void showBanner() override {}
    void hideBanner() override {}
    void destroyBanner() override {}
    void setCustomData(Text) override {}
    void setAmazonSlotId(Text) override {}
    void destroyLoadingInterstitial(Text) override {}
    void showInterstitial(Text, int64_t, Text, Text) override {}
    void destroyInterstitial(Text, int64_t) override {}

    // Declared last, so they are built after the state and destroyed before it: the state exists
    // for as long as the services are installed.
    Installation<MainAnalytics> analytics_{*this};
    Installation<RemoteConfig> remoteConfig_{*this};
    Installation<SocialNetwork> socialNetwork_{*this};
    Installation<AdMediation> mediation_{*this};
    Installation<ZoltMaxAdsManager> plugin_{*this};
};

}  // namespace brightmere::services
