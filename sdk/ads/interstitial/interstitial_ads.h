// The base of the interstitial strategies that work through the ads plug-in. It reads the plug-in's
// callbacks, and makes up for those that never come: a load is given up, and a show counts as failed.
#pragma once

#include <deque>
#include <tuple>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/base_ads.h"
#include "sdk/ads/interstitial/interstitial_strategy.h"
#include "sdk/core/statics_for_tests.h"

namespace brightmere::sdk {

struct InterstitialSetup {
    std::string baseAdId;
    std::string amazonSlotId;
    std::vector<AdConfigInfo> adsInfoList;
    std::optional<InterLogicConfig::Config> logicConfig;
};

class InterstitialAds : public BaseAds, public InterstitialStrategy {
public:
    /// Unknown names are ignored.
    static void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                         const std::string& args1);

    bool IsInterstitialReady() const final;

protected:
    friend void testing::ResetAds();

    using Text = const std::string&;

    explicit InterstitialAds(const InterstitialSetup& setup);

    static void Log(std::string_view message);
    void SubscribeToPlugin();

    /// An ad or an error whose text could not be read arrives empty, so that a show still ends.
    virtual void OnInterstitialAdLoadedEvent(const SharedAd& ad) = 0;
    virtual void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZoltAdError& error) = 0;
    virtual void OnInterstitialAdDisplayedEvent(const ZoltAdInfo& ad) = 0;
    virtual void OnInterstitialAdDisplayFailedEvent(const ZoltAdInfo& ad, const ZoltAdError& error) = 0;
    virtual void OnInterstitialAdRevenuePaidEvent(const ZoltAdInfo& ad) = 0;
    /// A frame after the plug-in's callback.
    virtual void OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) = 0;

    /// Has the plug-in load the unit, and notes since when.
    void StartLoadTask(const std::string& adUnitId);
    /// The loads that have waited too long fail now.
    void CheckLoadingTaskTimeout();

    /// `ad` is the latest show's from now on: what the plug-in tells of any other ad that it was asked to
    /// show is an earlier show's.
    void BeginShow(const ZoltAdInfo& ad);
    /// The show counts as failed unless `CancelDismissTask` follows within a second.
    void ShowInterstitialAds(const ZoltAdInfo& interstitialAd, const std::string& placement,
                             const Dictionary& customData);
    void CancelDismissTask() { ++dismissTaskNumber_; }
    /// The plug-in shows one interstitial at a time; this strategy holds the screen for it, whatever the
    /// other formats do meanwhile.
    void HoldScreen() { AdsImpl::AdShown.Hold({this}); }
    /// Whether the interstitial held it.
    bool ReleaseScreen() { return AdsImpl::AdShown.Release({this}); }
    bool HoldsScreen() const { return AdsImpl::AdShown.IsHeldBy({this}); }
    /// Answers the caller of the show, if it has not been answered yet.
    void RunDismissHandler();

    static inline Signal<Text> mOnInterstitialAdLoadedEvent;
    static inline Signal<Text, Text> mOnInterstitialAdLoadFailedEvent;
    static inline Signal<Text> mOnInterstitialAdDisplayedEvent;
    static inline Signal<Text, Text> mOnInterstitialAdDisplayFailedEvent;
    static inline Signal<Text> mOnInterstitialAdHiddenEvent;
    static inline Signal<Text> mOnInterstitialAdRevenuePaidEvent;
    static inline Signal<Text> mOnInterstitialAdClickedEvent;

    Action onDismissHandler;
    std::optional<InterLogicConfig::Config> logicConfig;

private:
    /// An ad that the plug-in was asked to show, by unit and cache time, with its request's key.
    struct PluginShow {
        std::string adUnitId;
        int64_t cacheTime = 0;
        std::string requestKey;
    };

    /// Whether the plug-in has told `callback` of this ad before. Each counts once; an ad that could not be
    /// read cannot be told from another, and always counts.
    bool IsRepeated(std::string_view callback, const ZoltAdInfo& ad);
    /// The show of `ad`, when it is not the latest show: one whose watchdog has let the caller go, and which
    /// the plug-in has got to only since.
    const PluginShow* EarlierShowOf(const ZoltAdInfo& ad) const;
    /// What the plug-in tells of an earlier show counts for that show alone: its failure, impression and
    /// close are reported with its own key, and its close starts the cap, while the show that is up now
    /// keeps its place, its caller and its key.
    static void ReportEarlierShow(std::string_view callback, const PluginShow& show, const ZoltAdInfo& ad,
                                  const ZoltAdError& error = {});
    void OnLoadedText(Text json);
    void OnLoadFailedText(Text adUnitId, Text errorJson);
    static bool IsLoadTimeOut(CalendarTime loadStartTime);
    void CancelTheLoadTask(const std::string& unitId);
    void StartDismissTask(Action task);
    void DismissTask(const ZoltAdInfo& interstitialAd, const std::string& placement);

    /// When each unanswered load began.
    std::map<std::string, CalendarTime> loadingAdTimeDict;
    /// The show callbacks of the latest ads, by name, unit and cache time.
    std::deque<std::tuple<std::string_view, std::string, int64_t>> heardCallbacks_;
    /// The latest shows, oldest first.
    std::deque<PluginShow> shows_;
    /// Only the watchdog of this number may act. A handle would not do: it arrives a frame after the show
    /// call, possibly later than the callback that has to cancel it.
    int dismissTaskNumber_ = 0;
};

}  // namespace brightmere::sdk
